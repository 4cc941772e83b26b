// The class view against a lesson: the class's ZIP dropped with the lesson file, its table of
// pupils and tasks as turtle-render --compare LESSON tells the same class; and the class view's
// worker saying which task each of a pupil's files counts for by the rule turtle-render uses
// (classwork's LessonWork, through the engine): by the picture, else by the name's beginning.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { openPage, startBrowser, turtleRender } from "./support.mjs";
import { zipBytes } from "./zip-bytes.mjs";

const SQUARE = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n";
const HOOK = "p(2) ri(90) f(150) ri(90) f(50)\n";
const HOOK_MIRRORED = "p(2) l(90) f(150) l(90) f(50)\n";
const TRIANGLE = "p(3) c(255,0,0) f(120) ri(120) f(120) ri(120) f(120)\n";
const STROKE = "p(2) f(50)\n";
const folderOf = (name, number) => `${name}_${number}_assignsubmission_file_/`;

// A pupil's files for each way a file counts or does not: by picture, by a title, by an id, for
// none, and a task without a file.
const CLASS = [
  { name: `${folderOf("Malá Anna", 101)}pokus.txt`, data: SQUARE },
  { name: `${folderOf("Malá Anna", 101)}hak.txt`, data: HOOK_MIRRORED },
  { name: `${folderOf("Malá Anna", 101)}moje.txt`, data: TRIANGLE },
  { name: `${folderOf("Vlk Petr", 102)}square-1.txt`, data: STROKE },
  { name: `${folderOf("Vlk Petr", 102)}kresba.txt`, data: SQUARE },
  { name: `${folderOf("Vlk Petr", 102)}obrazek.txt`, data: STROKE },
  { name: `${folderOf("Dub Eva", 103)}Triangle 2.txt`, data: STROKE },
];

let session;
let folder;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "class-lesson-"));
  const make = (args) =>
    execFileSync(resolve(turtleRender()), args, { cwd: folder, stdio: "pipe" });
  for (const [id, cs, en, program] of [
    ["square", "Čtverec", "Square", SQUARE],
    ["hook", "Hák", "Hook", HOOK],
    ["triangle", "Trojúhelník", "Triangle", TRIANGLE],
  ]) {
    writeFileSync(join(folder, `${id}.txt`), program);
    const task = `${id}.task`;
    make(["--make-task", "--id", id, "--title-cs", cs, "--title-en", en, "-o", task, `${id}.txt`]);
  }
  const tasks = ["square.task", "hook.task", "triangle.task"];
  make(["--make-lesson", "--id", "shapes", "-o", "shapes.lesson", ...tasks]);
  writeFileSync(join(folder, "7A.zip"), zipBytes(CLASS));
});
after(async () => {
  await session?.close();
  rmSync(folder, { recursive: true, force: true });
});

// What turtle-render --compare LESSON says of the same ZIP, in Czech: its table's words.
function nativeTable() {
  const args = ["--compare", "shapes.lesson", "--diagnostics-format=json", "7A.zip"];
  const env = { ...process.env, LANG: "cs_CZ.UTF-8", LC_ALL: "", LANGUAGE: "" };
  try {
    execFileSync(resolve(turtleRender()), args, { cwd: folder, stdio: "pipe", env });
    assert.fail("a class that has not solved every task");
  } catch (error) {
    assert.equal(error.status, 1, String(error));
    return JSON.parse(error.stdout).lesson;
  }
}

// Drops the files together onto the view, as a teacher drags them from a folder.
async function dropFiles(page, files) {
  const transfer = await page.evaluateHandle((files) => {
    const data = new DataTransfer();
    for (const { bytes, name } of files) data.items.add(new File([new Uint8Array(bytes)], name));
    return data;
  }, files);
  await page.dispatchEvent("#class-view", "dragover", { dataTransfer: transfer });
  await page.dispatchEvent("#class-view", "drop", { dataTransfer: transfer });
}

// The view's table, row by row, once the class is judged.
async function shownTable(page) {
  await page.waitForFunction(() =>
    document.getElementById("class-status").textContent.startsWith("Hotovo"),
  );
  return page.$$eval("#class-lesson tr", (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
  );
}

// The table as turtle-render tells it, and as it must read.
function assertTable(shown) {
  const native = nativeTable();
  assert.deepEqual(shown[0], ["Žák", ...native.tasks.map((task) => task.title), "Vyřešeno"]);
  assert.deepEqual(
    shown.slice(1),
    native.pupils.map((pupil) => [
      `${pupil.pupil} (${pupil.participant})`,
      ...pupil.tasks.map((cell) => cell.word),
      `${pupil.solved}/3`,
    ]),
  );
  assert.deepEqual(shown.slice(1), [
    ["Dub Eva (103)", "žádný soubor", "žádný soubor", "nedokončené", "0/3"],
    ["Malá Anna (101)", "✓", "zrcadlově", "✓", "2/3"],
    ["Vlk Petr (102)", "✓", "žádný soubor", "žádný soubor", "1/3"],
  ]);
}

const zipFile = () => ({ bytes: [...readFileSync(join(folder, "7A.zip"))], name: "7A.zip" });
const lessonBytes = () => [...readFileSync(join(folder, "shapes.lesson"))];

test("a class's ZIP dropped with a lesson: a table of pupils and tasks, as turtle-render tells it", async () => {
  const { page, errors } = await openPage(session, { viewport: { width: 1366, height: 657 } });
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  await dropFiles(page, [zipFile(), { bytes: lessonBytes(), name: "shapes.lesson" }]);
  assertTable(await shownTable(page));
  assert.equal(await page.isHidden("#class-grid"), true);
  // the table fits the screen the view is made for
  const box = await page.locator("#class-lesson").boundingBox();
  assert.ok(box.y + box.height <= 657 && box.width <= 1366, JSON.stringify(box));
  assert.deepEqual(errors, []);
});

test("in lesson mode the class is judged against the lesson open in the page", async () => {
  const { page, errors } = await openPage(session, { viewport: { width: 1366, height: 657 } });
  const lesson = { name: "shapes.lesson", mimeType: "application/json" };
  await page.setInputFiles("#open-file", { ...lesson, buffer: Buffer.from(lessonBytes()) });
  await page.waitForSelector("#lesson:not([hidden])");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  await dropFiles(page, [zipFile()]);
  assertTable(await shownTable(page));
  assert.deepEqual(errors, []);
});

const LESSON_TASKS = [
  { id: "square", titles: ["Čtverec", "Square"] },
  { id: "house", titles: ["Domeček", "House"] },
  { id: "house-roof", titles: ["Střecha", "Roof"] },
];
const MATCH = { matches: true, missing: 0, extra: 0 };
const NEAR = { matches: false, missing: 20, extra: 20 };
const FAR = { matches: false, missing: 2000, extra: 2000 };

// Posts the lesson to a class worker of the page, with the engine the page fetches, and resolves
// with its answer.
function lessonFiles(page, lesson) {
  return page.evaluate(async (lesson) => {
    const module = await WebAssembly.compileStreaming(fetch("turtle-engine.wasm"));
    const worker = new Worker("class-worker.js");
    const answer = new Promise((resolve) => {
      worker.onmessage = ({ data }) => {
        if (data.type === "lesson-files") resolve(data);
      };
    });
    worker.postMessage({ type: "engine", module });
    worker.postMessage({ type: "lesson-files", id: 1, lesson });
    const told = await answer;
    worker.terminate();
    return told;
  }, lesson);
}

test("a pupil's files count for the task they match, else for the one their names begin with", async () => {
  const { page, errors } = await openPage(session);
  const files = [
    { file: "pokus.txt", judged: [MATCH, FAR, FAR] }, // by the picture
    { file: "domecek-2.txt", judged: [FAR, NEAR, FAR] }, // by the Czech title, without accents
    { file: "Domeček.txt", judged: [FAR, FAR, FAR] }, // the same task, a larger difference
    { file: "house_roof.txt", judged: [FAR, FAR, FAR] }, // the longest id it begins with
    { file: "kresba.txt", judged: [FAR, NEAR, FAR] }, // no match, no task's name
    { file: "square.txt", judged: [] }, // not drawn: by its name alone
  ];
  const told = await lessonFiles(page, { tasks: LESSON_TASKS, files });
  assert.equal(told.ok, true);
  assert.deepEqual(told.task_of_file, [0, 1, 1, 2, -1, 0]);
  // the match over the file that could not be drawn; the nearer of the two for the house
  assert.deepEqual(told.file_of_task, [0, 1, 3]);

  const none = await lessonFiles(page, { tasks: LESSON_TASKS, files: [] });
  assert.deepEqual(none.file_of_task, [-1, -1, -1]);
  const damaged = await lessonFiles(page, { tasks: [{ id: 7 }], files: [] });
  assert.equal(damaged.ok, false);
  assert.deepEqual(errors, []);
});
