// Remakes the README's pictures of the page in headless chromium, on a Chromebook-sized screen
// (1366 × 657 below the browser's bars) unless said otherwise:
//   docs/web-page.png        after drawing the flower example with a mistake added;
//   docs/web-page-phone.png  the same on a phone-sized screen (360 × 740, by touch);
//   docs/web-task.png        the built-in flower task solved, drawn from Clear;
//   docs/web-task-mirrored.png  the built-in house drawn turning left where it turns right, with
//                            the verdict's diagnosis, its command marked and its fix;
//   docs/web-class-view.png  the class view of a class's Moodle ZIP against the built-in house,
//                            its pupils by name;
//   docs/web-lesson.png      the built-in lesson of shapes with two tasks solved and the third
//                            tried once, its first hint open.
// Usage: node web/screenshot.mjs   (with TURTLEDRAW_WEB set, as scripts/make-web-screenshot
// sets it)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  drawAndWait,
  dropFile,
  example,
  openPage,
  repository,
  setProgram,
  startBrowser,
} from "./tests/support.mjs";
import { zipBytes } from "./tests/zip-bytes.mjs";

const CHROMEBOOK = { width: 1366, height: 657 };
const PHONE = { width: 360, height: 740 };
// A pupil's slip from another turtle language, for a finding with its fix beside the editor.
const program = `${example("flower").toString().trimEnd()}\nrt(90)\n`;
const house = readFileSync(join(repository, "tasks/06-house.txt"), "utf8");

// A class's programs for the house, by pupil: two that match, the rest each wrong in its own way.
const CLASS = {
  "Anna Horáková":
    "p(2) f(100) ri(30) f(100) ri(120) f(100) ri(120)\n" +
    "f(100) l(90) f(100) l(90) f(100) l(90) f(100)\n",
  "David Černý": house,
  "Eliška Chalupová":
    "p(2) f(110) ri(90) f(110) ri(90) f(110) ri(90) f(110) ri(90)\n" +
    "f(110) ri(30) f(110) ri(120) f(110)\n",
  "Filip Dvořák": "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n",
  "Jana Malá": "p(2)\nri(45)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
  "Karel Novotný": "p(2)\nfd 100\nrt(90)\nfd 100\nrt(90)\nfd 100\n",
  "Lucie Bílá":
    "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90)\n" +
    "f(100) l(30) f(100) l(120) f(100)\n",
  "Petr Svoboda": "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(100)\n",
  "Tomáš Kučera": "",
};

// The picture is brought into view with the next display frame.
const settled = (page) =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))),
  );

async function pageWithFinding(session, file, viewport, touch) {
  const { page } = await openPage(session, { viewport, touch });
  await setProgram(page, program);
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  await settled(page);
  await page.screenshot({ path: join(repository, "docs", file) });
}

async function openHouse(page) {
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
}

async function taskSolved(session) {
  const { page } = await openPage(session, { viewport: CHROMEBOOK });
  await page.selectOption("#tasks", "flower");
  await page.waitForSelector("body[data-task=open]");
  await setProgram(page, readFileSync(join(repository, "tasks/13-flower.txt"), "utf8"));
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  await page.waitForSelector("#verdict[data-verdict=verdictMatches]");
  await settled(page);
  await page.screenshot({ path: join(repository, "docs", "web-task.png") });
}

async function taskMirrored(session) {
  const { page } = await openPage(session, { viewport: CHROMEBOOK });
  await openHouse(page);
  await setProgram(page, house.replace(/ri\(/g, "l("));
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  await page.waitForSelector("#verdict[data-kind=mirrored]");
  await settled(page);
  await page.screenshot({ path: join(repository, "docs", "web-task-mirrored.png") });
}

// The class as Moodle's "Download all submissions" gives it, dropped onto the view, by name.
async function classView(session) {
  const zip = zipBytes(
    Object.entries(CLASS).map(([pupil, text], index) => ({
      name: `${pupil}_${101 + index}_assignsubmission_file_/domecek.txt`,
      data: text,
    })),
  );
  const init = () => localStorage.setItem("turtledraw.classOrder", "name");
  const { page } = await openPage(session, { viewport: CHROMEBOOK, init });
  await openHouse(page);
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  await dropFile(page, "#class-view", zip, "7A-Domecek-4242.zip");
  await page.waitForFunction(() =>
    document.getElementById("class-status").textContent.startsWith("Hotovo"),
  );
  await settled(page);
  await page.screenshot({ path: join(repository, "docs", "web-class-view.png") });
}

const reference = (name) => readFileSync(join(repository, "tasks", name), "utf8");

async function lesson(session) {
  const { page } = await openPage(session, { viewport: CHROMEBOOK });
  await page.selectOption("#tasks", "lesson:shapes");
  await page.waitForSelector("#lesson:not([hidden])");
  for (const program of ["02-square.txt", "03-rectangle.txt"]) {
    await page.click("#clear");
    await setProgram(page, reference(program));
    await drawAndWait(page);
    await page.waitForSelector("#verdict[data-verdict=verdictMatches]");
    await page.click("#lesson-next");
    await page.waitForSelector("#verdict", { state: "hidden" });
  }
  // A triangle that turns too little at its corners.
  await setProgram(page, "p(2)\nri(30)\nf(150) ri(90)\nf(150) ri(90)\nf(150)\n");
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  await page.waitForSelector("#verdict[data-verdict=diagnosis]");
  await page.click("#next-hint");
  await settled(page);
  await page.screenshot({ path: join(repository, "docs", "web-lesson.png") });
}

const session = await startBrowser();
await pageWithFinding(session, "web-page.png", CHROMEBOOK, false);
await pageWithFinding(session, "web-page-phone.png", PHONE, true);
await taskSolved(session);
await taskMirrored(session);
await classView(session);
await lesson(session);
await session.close();
