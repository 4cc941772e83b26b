// The worksheet through the browser's print: the sheet as chromium prints it to PDF, read back
// by pdftotext for every title and instruction in the page's language and for nothing of the
// page around it; each target's picture in it judged against its task by the task's own
// comparison, and printed 70 mm wide, 700 px when pdftoppm rasterises the page at 254 dpi; the
// teacher's copy with the solutions the tasks hold, offered in the task maker, and the pupil's
// without them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  judgePrintedTarget,
  openPage,
  repository,
  startBrowser,
  turtleRender,
} from "./support.mjs";

const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
const { lessons } = JSON.parse(readFileSync(join(repository, "tasks/lessons.json"), "utf8"));
const taskById = (id) => tasks.find((task) => task.id === id);

// 70 mm printed as 700 px: 10 px a millimetre, 254 a inch.
const TARGET_DPI = 254;

let session;
let folder;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "turtledraw-worksheet-"));
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// The browser's print dialog stands in for by a count of the times it was asked for.
const countPrints = () => {
  window.print = () => {
    window.printsAsked = (window.printsAsked ?? 0) + 1;
  };
};

const collapsed = (text) => text.replace(/\s+/g, " ").trim();

// Clicks the button that prints, then prints the page as chromium does to PDF; resolves with
// the file's path and its text, its white space collapsed.
let sheets = 0;
async function printed(page, button) {
  const asked = await page.evaluate(() => window.printsAsked ?? 0);
  await page.click(button);
  await page.waitForFunction((asked) => window.printsAsked === asked + 1, asked);
  const pdf = join(folder, `sheet${++sheets}.pdf`);
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  const text = execFileSync("pdftotext", ["-enc", "UTF-8", pdf, "-"], { encoding: "utf8" });
  return { pdf, text: collapsed(text), pages: text.split("\f").length - 1 };
}

async function openBuiltInLesson(page, id) {
  await page.selectOption("#tasks", `lesson:${id}`);
  await page.waitForSelector("#lesson:not([hidden])");
  await page.waitForSelector("#lesson-tasks button[aria-current=step]");
}

// A page of the PDF at 254 dpi as RGB rows.
function rasterised(pdf, number) {
  const base = join(folder, "page");
  const pages = ["-f", String(number), "-l", String(number)];
  execFileSync("pdftoppm", ["-r", String(TARGET_DPI), ...pages, "-singlefile", pdf, base]);
  const ppm = readFileSync(`${base}.ppm`);
  const header = /^P6\s+(\d+)\s+(\d+)\s+\d+\s/;
  const [start, width, height] = ppm.toString("latin1", 0, 40).match(header);
  return { width: Number(width), height: Number(height), pixels: ppm.subarray(start.length) };
}

// The grid's and border's light blue, however the rasteriser blends it.
const gridBlue = (r, g, b) => r >= 160 && r <= 225 && b - r >= 15 && g >= r;

// The targets' squares on a page, top first, each as wide as its border's top row, a line of
// the grid's blue across most of 700 px (the grid's own lines are thinner, and lighter once
// rasterised), and as high as from there to its bottom row.
function squaresOn({ width, height, pixels }) {
  const blueIn = (y) => {
    let count = 0;
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 3;
      if (gridBlue(pixels[at], pixels[at + 1], pixels[at + 2])) ++count;
    }
    return count;
  };
  const squares = [];
  for (let y = 0; y < height; ++y) {
    const across = blueIn(y);
    if (across < 600) continue;
    let bottom = y + 600;
    while (bottom < height && blueIn(bottom) < 600) ++bottom;
    squares.push({ width: across, height: bottom - y + 1 });
    y = bottom + 1;
  }
  return squares;
}

// The pictures the PDF holds, in the order of its pages, each as a PNG file of its pixels, and
// their resolution on the page.
function picturesIn(pdf) {
  const list = execFileSync("pdfimages", ["-list", pdf], { encoding: "utf8" });
  const rows = list.split("\n").slice(2).filter((row) => row.trim());
  const base = join(folder, "picture");
  execFileSync("pdfimages", ["-png", pdf, base]);
  return rows.map((row, index) => {
    const [page, , , width, height, , , , , , , , xPpi, yPpi] = row.trim().split(/\s+/);
    return {
      page: Number(page),
      size: [Number(width), Number(height)],
      ppi: [Number(xPpi), Number(yPpi)],
      path: `${base}-${String(index).padStart(3, "0")}.png`,
    };
  });
}

// The task's own comparison of a printed picture with the task file's target.
const judged = (picture, taskPath) =>
  JSON.parse(execFileSync(judgePrintedTarget(), [taskPath, picture], { encoding: "utf8" }));

test("a lesson's worksheet: every title and instruction in the page's language, and nothing of the page", async () => {
  const { page, errors } = await openPage(session, { init: countPrints });
  const lesson = lessons.find((lesson) => lesson.id === "pen-and-colour");
  await openBuiltInLesson(page, lesson.id);
  const cases = [
    {
      language: "cs",
      words: ["Jméno:", "Tvůj program:", "Každý obrázek je vytištěný 7 cm široký"],
    },
    { language: "en", words: ["Name:", "Your program:", "Each picture is printed 7 cm wide"] },
  ];
  for (const { language, words } of cases) {
    await page.selectOption("#language", language);
    const sheet = await printed(page, "#lesson-print");
    const expected = [
      ...lesson.tasks.flatMap((id, index) => [
        `${index + 1}. ${taskById(id).title[language]}`,
        collapsed(taskById(id).instruction[language]),
      ]),
      ...words,
    ];
    for (const text of expected) assert.ok(sheet.text.includes(text), `${language}: ${text}`);
    assert.match(sheet.text, new RegExp(`1 ?/ ?${sheet.pages}`), `${language}: the page's number`);
    // Two tasks to a page, as turtle-render prints them.
    assert.equal(sheet.pages, Math.ceil(lesson.tasks.length / 2), language);
    for (const pageText of [lesson.title[language], lesson.introduction[language]]) {
      assert.ok(!sheet.text.includes(collapsed(pageText)), `${language}: not ${pageText}`);
    }
    assert.match(execFileSync("pdfinfo", [sheet.pdf], { encoding: "utf8" }), /\(A4\)/);
  }
  assert.deepEqual(errors, []);
});

test("each target printed 70 mm wide, matching its task by the task's own comparison", async () => {
  const { page, errors } = await openPage(session, { init: countPrints });
  // Of the built-in lessons the one whose tasks count colour too.
  const lesson = lessons.find((lesson) => lesson.id === "pen-and-colour");
  await openBuiltInLesson(page, lesson.id);
  const taskPaths = [];
  for (const id of lesson.tasks) {
    const path = join(folder, `${id}.task`);
    writeFileSync(path, await page.evaluate((id) => window.turtledraw.builtInTask(id), id));
    taskPaths.push(path);
  }
  const sheet = await printed(page, "#lesson-print");
  const pictures = picturesIn(sheet.pdf);
  assert.equal(pictures.length, lesson.tasks.length);
  pictures.forEach(({ size, ppi, path }, task) => {
    const id = lesson.tasks[task];
    // Each pixel of the target, as it is in the PDF, 0.1 mm of the page.
    assert.deepEqual(size, [700, 700], id);
    assert.deepEqual(ppi, [TARGET_DPI, TARGET_DPI], id);
    const verdict = judged(path, taskPaths[task]);
    assert.equal(verdict.matches, true, `${id}: ${JSON.stringify(verdict)}`);
    // Another task's target is another picture: the comparison above can fail.
    const other = taskPaths[(task + 1) % taskPaths.length];
    assert.equal(judged(path, other).matches, false, `${id} against another task`);
  });
  // Rasterised at 254 dpi, each page shows its targets 700 px wide and high, give or take the
  // pixel a border straddles.
  for (let number = 1; number <= sheet.pages; ++number) {
    const squares = squaresOn(rasterised(sheet.pdf, number));
    assert.equal(squares.length, pictures.filter((picture) => picture.page === number).length);
    for (const { width, height } of squares) {
      assert.ok(Math.abs(width - 700) <= 2 && Math.abs(height - 700) <= 2, `${width} × ${height}`);
    }
  }
  assert.deepEqual(errors, []);
});

// A lesson of two tasks made by turtle-render, the first with its solution in it.
function lessonWithASolution() {
  const write = (name, text) => {
    const path = join(folder, name);
    writeFileSync(path, text);
    return path;
  };
  const square = write("square.txt", "p(2)\nf(100) ri(90) f(100)\nri(90) f(100) ri(90) f(100)\n");
  const line = write("line.txt", "p(2) f(150)\n");
  const render = (...args) => execFileSync(turtleRender(), args);
  const squareTask = join(folder, "square.task");
  const lineTask = join(folder, "line.task");
  render("--make-task", "--title-cs", "Čtverec", "--title-en", "Square", "--instruction-cs",
    "Nakresli čtverec.", "--solution", "-o", squareTask, square);
  render("--make-task", "--title-cs", "Čára", "--title-en", "A line", "-o", lineTask, line);
  const lesson = join(folder, "two.lesson");
  render("--make-lesson", "--title-cs", "Dvě úlohy", "-o", lesson, squareTask, lineTask);
  return readFileSync(lesson);
}

async function openLessonFile(page, bytes, name) {
  await page.evaluate(
    ({ text, name }) => {
      const files = new DataTransfer();
      files.items.add(new File([text], name, { type: "application/json" }));
      const input = document.getElementById("open-file");
      input.files = files.files;
      input.dispatchEvent(new Event("change"));
    },
    { text: bytes.toString("utf8"), name },
  );
  await page.waitForSelector("#lesson:not([hidden])");
  await page.waitForSelector("#lesson-tasks button[aria-current=step]");
}

test("the teacher's copy from the task maker holds the solutions, the pupil's sheet none", async () => {
  const { page, errors } = await openPage(session, { init: countPrints });
  await page.click("#make-task");
  assert.equal(await page.isVisible("#teachers-copy"), false, "nothing open to print");
  await page.click("#task-maker-close");
  await openLessonFile(page, lessonWithASolution(), "two.lesson");
  const solution = ["p(2)", "f(100) ri(90) f(100)", "ri(90) f(100) ri(90) f(100)"];
  const pupils = await printed(page, "#lesson-print");
  for (const text of ["Jméno:", "Tvůj program:", "1. Čtverec", "Nakresli čtverec.", "2. Čára"]) {
    assert.ok(pupils.text.includes(text), text);
  }
  for (const text of ["Řešení:", ...solution]) assert.ok(!pupils.text.includes(text), text);

  await page.click("#make-task");
  const teachers = await printed(page, "#teachers-copy-print");
  assert.equal(await page.isVisible("#task-maker"), false, "the dialog closed to print");
  for (const text of ["Pro učitele, s řešeními", "Řešení:", ...solution, "2. Čára"]) {
    assert.ok(teachers.text.includes(text), text);
  }
  assert.ok(teachers.text.includes("Tato úloha řešení neobsahuje."), teachers.text);
  assert.ok(!teachers.text.includes("Jméno:"));

  // In a lesson, the lesson's button is the only one; outside, the task's prints its task.
  assert.equal(await page.isVisible("#task-print"), false);
  await page.click("#lesson-leave");
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("#task:not([hidden])");
  const alone = await printed(page, "#task-print");
  assert.ok(alone.text.includes(`1. ${taskById("house").title.cs}`), alone.text);
  assert.ok(!alone.text.includes("2. "), alone.text);
  assert.deepEqual(errors, []);
});
