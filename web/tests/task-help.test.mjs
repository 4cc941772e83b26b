// A task's help in the page: its hints opened one at a time, only after a picture that does not
// match, and its solution offered after the task's number of attempts and never before, nor ever
// where the task holds none or no such number; the attempts kept with the task over a reload.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { inflateRawSync } from "node:zlib";
import {
  drawAndWait,
  openPage,
  reloadPage as reloaded,
  repository,
  setProgram,
  startBrowser,
  turtleRender,
  verdictOf as judged,
  waitForTask,
} from "./support.mjs";

const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
const reference = (id) =>
  readFileSync(join(repository, "tasks", tasks.find((task) => task.id === id).program), "utf8");
const titleOf = (id) => tasks.find((task) => task.id === id).title.cs;

const folder = mkdtempSync(join(tmpdir(), "turtledraw-help-"));
let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

const WRONG = "p(2) f(60)";

const TITLE = "Čtverec s nápovědou";

// The teacher's dialog with hints and a solution; resolves with the task's link.
async function makeTaskWithHelp(page, { program, hints, solutionAfter }) {
  await setProgram(page, program);
  await page.click("#make-task");
  await page.fill("#task-maker-title", TITLE);
  await page.fill("#task-maker-hints", hints.join("\n"));
  if (solutionAfter !== undefined) {
    assert.equal(await page.isVisible("#task-maker-solution-warning"), false);
    await page.check("#task-maker-solution");
    assert.match(
      await page.textContent("#task-maker-solution-warning"),
      /přečte každý, kdo je otevře/,
    );
    await page.fill("#task-maker-solution-after", String(solutionAfter));
  }
  await page.click("#task-maker-make");
  await page.waitForSelector("#task-download:not([hidden])", { timeout: 60_000 });
  const link = await page.inputValue("#task-link");
  await page.click("#task-maker-close");
  return link.slice(link.indexOf("#"));
}

const taskOfFragment = (fragment) =>
  inflateRawSync(Buffer.from(fragment.slice("#t1.".length), "base64url")).toString("utf8");

const shownHints = (page) =>
  page.$$eval("#hints li", (items) => items.map((item) => item.textContent));

test("hints open one at a time, only after a picture that does not match", async () => {
  const { page, errors } = await openPage(session);
  const square = reference("square");
  const hints = ["Čtverec má čtyři strany.", "V každém rohu ri(90).", "Strana je f(100)."];
  const fragment = await makeTaskWithHelp(page, { program: square, hints });
  const pupil = await openPage(session, { hash: fragment });
  await waitForTask(pupil.page, "Čtverec s nápovědou");
  assert.equal(await pupil.page.isVisible("#next-hint"), false, "no hint before a run");
  assert.equal(await judged(pupil.page, square), "verdictMatches");
  assert.equal(await pupil.page.isVisible("#next-hint"), false, "no hint after a match");

  assert.equal(await judged(pupil.page, WRONG), "diagnosis");
  assert.deepEqual(await shownHints(pupil.page), []);
  for (const [index] of hints.entries()) {
    assert.equal(await pupil.page.textContent("#next-hint"), `Nápověda ${index + 1} ze 3`);
    await pupil.page.click("#next-hint");
    const expected = hints.slice(0, index + 1).map((hint, at) => `Nápověda ${at + 1}: ${hint}`);
    assert.deepEqual(await shownHints(pupil.page), expected);
  }
  assert.equal(await pupil.page.isVisible("#next-hint"), false, "no fourth hint");
  // In English too.
  await pupil.page.selectOption("#language", "en");
  assert.equal((await shownHints(pupil.page))[0], `Hint 1: ${hints[0]}`);
  assert.equal(await pupil.page.isVisible("#show-solution"), false, "this task has no solution");
  assert.deepEqual([...errors, ...pupil.errors], []);
});

test("the solution is offered after the task's number of attempts, never before, and kept so over a reload", async () => {
  const { page, errors } = await openPage(session);
  const square = reference("square");
  const fragment = await makeTaskWithHelp(page, {
    program: square,
    hints: ["Rohy."],
    solutionAfter: 2,
  });
  // The task turtle-render --make-task makes of the same program, hints and solution.
  const source = join(folder, "square.txt");
  const native = join(folder, "square.task");
  writeFileSync(source, square);
  execFileSync(turtleRender(), [
    "--make-task",
    ...["--title-cs", TITLE, "--title-en", TITLE, "--instruction-cs", "", "--instruction-en", ""],
    ...["--hint-cs", "Rohy.", "--hint-en", "Rohy.", "--solution", "--solution-after", "2"],
    "-o",
    native,
    source,
  ]);
  const made = JSON.parse(taskOfFragment(fragment));
  assert.deepEqual(made, JSON.parse(readFileSync(native, "utf8")));
  assert.deepEqual(made.solution, [square]);
  assert.equal(made.solution_after, 2);

  const pupil = await openPage(session, { hash: fragment });
  await waitForTask(pupil.page, "Čtverec s nápovědou");
  const offered = () => pupil.page.isVisible("#show-solution");
  assert.equal(await offered(), false);
  assert.equal(await judged(pupil.page, WRONG), "diagnosis");
  assert.equal(await offered(), false, "one attempt of two");
  // A picture not drawn from Clear gets no verdict on it, so it is no attempt.
  await drawAndWait(pupil.page);
  assert.equal(await pupil.page.getAttribute("#verdict", "data-verdict"), "verdictNeedsClear");
  assert.equal(await offered(), false);
  await reloaded(pupil.page);
  assert.equal(await offered(), false);
  assert.equal(await judged(pupil.page, "p(2) f(100) ri(90) f(100)"), "diagnosis");
  assert.equal(await offered(), true, "two attempts");
  assert.equal(await pupil.page.isVisible("#solution"), false);
  await pupil.page.click("#show-solution");
  const solution = await pupil.page.$$eval("#solution pre", (shown) =>
    shown.map((pre) => pre.textContent),
  );
  assert.deepEqual(solution, [square]);
  await reloaded(pupil.page);
  assert.equal(await offered(), true, "the attempts are kept with the task");

  // A built-in task holds no solution: none after many attempts.
  await pupil.page.selectOption("#tasks", "line");
  await waitForTask(pupil.page, titleOf("line"));
  for (let attempt = 0; attempt < 4; ++attempt) await judged(pupil.page, WRONG);
  assert.equal(await offered(), false);
  assert.deepEqual([...errors, ...pupil.errors], []);
});

