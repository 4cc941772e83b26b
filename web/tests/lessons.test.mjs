// Lessons and a task's help in the page: hints opened one at a time only after a picture that
// does not match, the solution after the task's number of attempts and never before (nor ever
// where the task has none); a built-in lesson from the menu; its ticks and how many are solved;
// each task's own program, kept over a reload and found as it was left; the pupil's own program
// given back on leaving; and the lesson link's round trip, which leaves the kept program alone.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { inflateRawSync } from "node:zlib";
import {
  drawAndWait,
  editorText,
  keepNow,
  openPage,
  repository,
  setProgram,
  startBrowser,
} from "./support.mjs";

const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
const { lessons } = JSON.parse(readFileSync(join(repository, "tasks/lessons.json"), "utf8"));
const reference = (id) =>
  readFileSync(join(repository, "tasks", tasks.find((task) => task.id === id).program), "utf8");
const titleOf = (id) => tasks.find((task) => task.id === id).title.cs;

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const WRONG = "p(2) f(60)";

// Draws the program from a cleared picture and resolves with the verdict's kind.
async function judged(page, program) {
  await page.click("#clear");
  await setProgram(page, program);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  return page.$eval("#verdict", (verdict) => verdict.dataset.verdict);
}

const reloaded = async (page) => {
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
};

const taskTitle = (page) => page.textContent("#task-title");

async function waitForTask(page, title) {
  await page.waitForFunction(
    (title) => document.getElementById("task-title").textContent === title,
    `Úloha: ${title}`,
  );
}

// A lesson's task is open, its program in the editor, once the list marks it.
async function waitForLessonTask(page, id) {
  await page.waitForSelector(`#lesson-tasks button[data-task="${id}"][aria-current=step]`);
  await waitForTask(page, titleOf(id));
}

async function openBuiltInLesson(page, id) {
  await page.selectOption("#tasks", `lesson:${id}`);
  await page.waitForSelector("#lesson:not([hidden])");
  await waitForLessonTask(page, lessons.find((lesson) => lesson.id === id).tasks[0]);
}

// The lesson's list as shown: each task's title with its tick, and which is open.
const lessonList = (page) =>
  page.$$eval("#lesson-tasks button", (buttons) =>
    buttons.map((button) => ({
      text: button.textContent,
      current: button.getAttribute("aria-current") === "step",
    })),
  );

async function openLessonTask(page, id) {
  await page.click(`#lesson-tasks button[data-task="${id}"]`);
  await waitForLessonTask(page, id);
}

// The teacher's dialog with hints and a solution; resolves with the task's link.
async function makeTaskWithHelp(page, { program, hints, solutionAfter }) {
  await setProgram(page, program);
  await page.click("#make-task");
  await page.fill("#task-maker-title", "Čtverec s nápovědou");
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
  const fragment = await makeTaskWithHelp(page, { program: square, hints: [], solutionAfter: 2 });
  const link = JSON.parse(
    inflateRawSync(Buffer.from(fragment.slice("#t1.".length), "base64url")).toString("utf8"),
  );
  assert.deepEqual(link.solution, [square]);
  assert.equal(link.solution_after, 2);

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
  assert.equal(await pupil.page.isVisible("#next-hint"), false, "the task has no hints");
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

test("a built-in lesson from the menu: its tasks in order with ticks, 3 z 8 and Další úloha", async () => {
  const { page, errors } = await openPage(session);
  const shapes = lessons.find((lesson) => lesson.id === "shapes");
  const menu = await page.$$eval("#tasks optgroup option", (options) =>
    options.map((option) => [option.value, option.textContent]),
  );
  assert.deepEqual(menu, lessons.map((lesson) => [`lesson:${lesson.id}`, lesson.title.cs]));
  await openBuiltInLesson(page, "shapes");
  assert.equal(await page.textContent("#lesson-title"), `Lekce: ${shapes.title.cs}`);
  assert.equal(await page.textContent("#lesson-introduction"), shapes.introduction.cs);
  assert.deepEqual(
    await lessonList(page),
    shapes.tasks.map((id, index) => ({ text: titleOf(id), current: index === 0 })),
  );
  assert.equal(await page.textContent("#lesson-count"), "0 z 8");
  assert.equal(await editorText(page), "", "a task's first visit opens an empty program");

  for (const id of shapes.tasks.slice(0, 3)) {
    await waitForLessonTask(page, id);
    assert.equal(await judged(page, reference(id)), "verdictMatches", id);
    await page.click("#lesson-next");
  }
  await waitForLessonTask(page, shapes.tasks[3]);
  assert.equal(await page.textContent("#lesson-count"), "3 z 8");
  const ticked = (list) => list.map(({ text }) => text.endsWith(" ✓"));
  assert.deepEqual(ticked(await lessonList(page)), [true, true, true, ...Array(5).fill(false)]);
  assert.equal((await lessonList(page))[3].current, true);
  // A wrong attempt ticks nothing.
  assert.equal(await judged(page, WRONG), "diagnosis");
  assert.equal(await page.textContent("#lesson-count"), "3 z 8");

  await reloaded(page);
  await waitForLessonTask(page, shapes.tasks[3]);
  assert.equal(await page.textContent("#lesson-count"), "3 z 8");
  assert.deepEqual(ticked(await lessonList(page)), [true, true, true, ...Array(5).fill(false)]);
  await page.selectOption("#language", "en");
  assert.equal(await page.textContent("#lesson-count"), "3 of 8");
  assert.equal(await page.textContent("#lesson-next"), "Next task");
  await page.click(`#lesson-tasks button[data-task="${shapes.tasks.at(-1)}"]`);
  await page.waitForFunction(() => document.getElementById("lesson-next").disabled);
  assert.deepEqual(errors, []);
});

test("each task of a lesson keeps its own program over a reload, and leaving gives back the pupil's own", async () => {
  const { page, errors } = await openPage(session);
  const own = "p(1) f(10) // můj program";
  await setProgram(page, own);
  await keepNow(page);
  await openBuiltInLesson(page, "lines-and-turns");
  const [first, second, third] = lessons.find((lesson) => lesson.id === "lines-and-turns").tasks;
  assert.equal(await editorText(page), "");
  await setProgram(page, "p(1) f(77)");
  await page.click("#lesson-next");
  await waitForLessonTask(page, second);
  assert.equal(await editorText(page), "", "the second task's first visit");
  await setProgram(page, "p(2) f(33) ri(90)");
  await openLessonTask(page, first);
  assert.equal(await editorText(page), "p(1) f(77)", "the first task as it was left");
  await openLessonTask(page, third);
  assert.equal(await editorText(page), "");
  await openLessonTask(page, second);
  await keepNow(page);

  await reloaded(page);
  await waitForLessonTask(page, second);
  assert.equal(await editorText(page), "p(2) f(33) ri(90)", "the task open before the reload");
  await openLessonTask(page, first);
  assert.equal(await editorText(page), "p(1) f(77)");

  await page.click("#lesson-leave");
  await page.waitForFunction((own) => window.turtledraw.editor.state.doc.toString() === own, own);
  assert.equal(await page.isVisible("#lesson"), false);
  assert.equal(await page.isVisible("#task"), false);
  await reloaded(page);
  assert.equal(await editorText(page), own);
  assert.equal(await page.isVisible("#lesson"), false);
  // Back in the lesson, its work is still there.
  await openBuiltInLesson(page, "lines-and-turns");
  assert.equal(await editorText(page), "p(1) f(77)");
  assert.deepEqual(errors, []);
});

test("a lesson link opens the lesson in another page, leaving its kept program alone", async () => {
  const { page, errors } = await openPage(session);
  await openBuiltInLesson(page, "pen-and-colour");
  await page.click("#lesson-link");
  await page.waitForSelector("#lesson-link-field:visible");
  const link = await page.inputValue("#lesson-link-field");
  const fragment = link.slice(link.indexOf("#"));
  assert.match(fragment, /^#l1\.[A-Za-z0-9_-]+$/);
  assert.ok(fragment.length < 64 * 1024, `${fragment.length} bytes`);
  const packed = Buffer.from(fragment.slice("#l1.".length), "base64url");
  const lesson = JSON.parse(inflateRawSync(packed).toString("utf8"));
  assert.equal(lesson.id, "pen-and-colour");
  const built = await page.evaluate(() => window.turtledraw.builtInLesson("pen-and-colour"));
  assert.deepEqual(lesson, JSON.parse(built));

  const pupil = await openPage(session);
  await setProgram(pupil.page, "p(1) f(10) // můj program");
  await keepNow(pupil.page);
  await pupil.page.goto(`${session.url}${fragment}`);
  await pupil.page.waitForFunction(() => window.turtledraw?.ready);
  await pupil.page.waitForSelector("#lesson:not([hidden])");
  const [first] = lessons[2].tasks;
  await waitForLessonTask(pupil.page, first);
  assert.equal(await pupil.page.evaluate(() => location.hash), "");
  assert.equal(await pupil.page.textContent("#lesson-title"), `Lekce: ${lessons[2].title.cs}`);
  assert.deepEqual(await lessonList(pupil.page), await lessonList(page));
  assert.equal(await judged(pupil.page, reference(first)), "verdictMatches");
  assert.equal(await pupil.page.textContent("#lesson-count"), "1 z 6");
  await pupil.page.click("#lesson-leave");
  await pupil.page.waitForFunction(
    () => window.turtledraw.editor.state.doc.toString() === "p(1) f(10) // můj program",
  );

  const broken = await openPage(session, { hash: "#l1.AAAA" });
  assert.match(await broken.page.textContent("#status"), /^Odkaz na lekci je poškozený/);
  assert.equal(await broken.page.isVisible("#lesson"), false);
  assert.deepEqual([...errors, ...pupil.errors, ...broken.errors], []);
});
