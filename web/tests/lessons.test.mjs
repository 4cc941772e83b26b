// Lessons in the page: a built-in lesson from the menu; its ticks and how many are solved;
// each task's own program, kept over a reload and found as it was left; the pupil's own program
// given back on leaving; the lesson link's round trip, which leaves the kept program alone, and
// a lesson too big for a link offered as a file; a lesson file of turtle-render's, its own tasks
// ticked, and a damaged one refused.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { inflateRawSync } from "node:zlib";
import {
  editorText,
  keepNow,
  openPage,
  repository,
  reloadPage as reloaded,
  setProgram,
  startBrowser,
  turtleRender,
  verdictOf as judged,
  waitForTask,
} from "./support.mjs";

const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
const { lessons } = JSON.parse(readFileSync(join(repository, "tasks/lessons.json"), "utf8"));
const reference = (id) =>
  readFileSync(join(repository, "tasks", tasks.find((task) => task.id === id).program), "utf8");
const titleOf = (id) => tasks.find((task) => task.id === id).title.cs;

const folder = mkdtempSync(join(tmpdir(), "turtledraw-lessons-"));
let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// A lesson made by turtle-render of tasks made from the programs, each with the id given.
function nativeLesson(name, tasks, options = []) {
  const files = tasks.map(({ id, program, colour }) => {
    const source = join(folder, `${id}.txt`);
    const task = join(folder, `${id}.task`);
    writeFileSync(source, program);
    execFileSync(turtleRender(), [
      "--make-task",
      ...["--id", id, "--title-cs", id, "--title-en", id],
      ...(colour ? ["--colour-counts"] : []),
      "-o",
      task,
      source,
    ]);
    return task;
  });
  const lesson = join(folder, `${name}.lesson`);
  execFileSync(turtleRender(), [
    "--make-lesson",
    ...["--id", name, "--title-cs", name, "--title-en", name],
    ...options,
    "-o",
    lesson,
    ...files,
  ]);
  return readFileSync(lesson, "utf8");
}

// Chooses a file in the page's open dialog.
async function chooseFile(page, text, name) {
  await page.evaluate(
    ({ text, name }) => {
      const files = new DataTransfer();
      files.items.add(new File([text], name));
      const input = document.getElementById("open-file");
      input.files = files.files;
      input.dispatchEvent(new Event("change"));
    },
    { text, name },
  );
}

const WRONG = "p(2) f(60)";

// A lesson's task is open, its program in the editor, once the list marks it; a built-in
// task's title is its own, any other task's here its id.
async function waitForLessonTask(page, id) {
  await page.waitForSelector(`#lesson-tasks button[data-task="${id}"][aria-current=step]`);
  await waitForTask(page, tasks.some((task) => task.id === id) ? titleOf(id) : id);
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
  await setProgram(page, "p(1) f(10)");
  await keepNow(page);
  // An edit of the pupil's own program a moment before the lesson opens is kept as the pupil's.
  const own = "p(1) f(10) // můj program";
  await setProgram(page, own);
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
  assert.equal(await page.textContent("#status"), "", "nothing said of the programs not kept");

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

test("a lesson file of turtle-render's opens with Otevřít…, its own tasks ticked by their ids", async () => {
  const { page, errors } = await openPage(session);
  const lesson = nativeLesson("moje-lekce", [
    { id: "moje-cara", program: "p(2) f(120)" },
    { id: "muj-roh", program: "p(2) f(100) ri(90) f(100)" },
  ]);
  await setProgram(page, "p(1) f(5) // můj");
  await keepNow(page);
  await chooseFile(page, lesson, "moje-lekce.lesson");
  await page.waitForSelector("#lesson:not([hidden])");
  await waitForLessonTask(page, "moje-cara");
  assert.equal(await page.textContent("#lesson-title"), "Lekce: moje-lekce");
  assert.equal(await page.textContent("#lesson-count"), "0 ze 2");
  assert.equal(await judged(page, "p(2) f(120)"), "verdictMatches");
  assert.equal(await page.textContent("#lesson-count"), "1 ze 2");
  await reloaded(page);
  await waitForLessonTask(page, "moje-cara");
  assert.deepEqual(
    (await lessonList(page)).map(({ text }) => text),
    ["moje-cara ✓", "muj-roh"],
  );
  await page.click("#lesson-leave");
  await page.waitForFunction(() => window.turtledraw.editor.state.doc.toString().includes("můj"));

  // A damaged lesson says why and opens nothing; the task open before stays.
  const damaged = JSON.stringify({ format: "turtledraw-lesson", version: 1, id: "x" });
  await chooseFile(page, damaged, "spatna.lesson");
  const said = "Lekci nejde otevřít: spatna.lesson";
  await page.waitForFunction(
    (said) => document.getElementById("status").textContent.startsWith(said),
    said,
  );
  assert.equal(await page.isVisible("#lesson"), false);

  // A kept lesson that no longer opens is said to be broken once, then forgotten.
  await page.evaluate(
    (file) => localStorage.setItem("turtledraw.lesson", JSON.stringify({ file })),
    damaged,
  );
  await reloaded(page);
  assert.match(await page.textContent("#status"), /^Lekci nejde otevřít/);
  await reloaded(page);
  assert.equal(await page.textContent("#status"), "");
  assert.equal(await page.isVisible("#lesson"), false);
  assert.deepEqual(errors, []);
});

test("a lesson whose link would pass 64 KB is downloaded as a file instead", async () => {
  // Thousands of short strokes, each of its own colour, where colour counts.
  let seed = 11;
  const next = (range) => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 16) % range;
  };
  const strokes = () => {
    const lines = ["p(1)"];
    for (let i = 0; i < 8000; ++i) {
      const colour = `c(${next(256)},${next(256)},${next(256)})`;
      lines.push(`${colour} f(${5 + next(55)}) ri(${1 + next(358)})`);
    }
    return lines.join("\n");
  };
  // Each task's target is a PNG that deflate does not shrink, about 35 KB; three pass 64 KB.
  const lesson = nativeLesson(
    "velka",
    ["barvy", "jine-barvy", "dalsi-barvy"].map((id) => ({ id, program: strokes(), colour: true })),
  );
  const { page, errors } = await openPage(session);
  await chooseFile(page, lesson, "velka.lesson");
  await waitForLessonTask(page, "barvy");
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.click("#lesson-link"),
  ]);
  assert.equal(download.suggestedFilename(), "velka.lesson");
  assert.equal(readFileSync(await download.path(), "utf8"), lesson);
  assert.match(await page.textContent("#status"), /^Lekce je na odkaz moc velká \(\d+ kB/);
  assert.equal(await page.isVisible("#lesson-link-field"), false);
  assert.deepEqual(errors, []);
});
