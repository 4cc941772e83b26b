// The class view in chromium: pupils' program files, chosen at once or as a folder, judged
// against a built-in task as turtle-render --compare judges them, with the check's count of
// findings and the diagnosis of each that differs, the largest differences first, with the
// page's own picture and pen left as they were; a click opens a program in the editor, asking
// first where it would replace the editor's own; nothing is sent anywhere; the view's buttons
// and first pictures in view on a Chromebook's screen and a phone's, the grid scrolling under
// them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { makeBuiltInTasks } from "../built-in-tasks.mjs";
import {
  assertInView,
  boxOf,
  differingPixels,
  drawAndWait,
  editorText,
  nativeCheck,
  nativePixels,
  openPage,
  pagePixels,
  repository,
  setProgram,
  startBrowser,
  turtleRender,
} from "./support.mjs";

// Each kind of program a class hands in, against the built-in house.
const PROGRAMS = {
  // The roof first, then the walls the other way round: the same picture.
  "anna.txt":
    "p(2) f(100) ri(30) f(100) ri(120) f(100) ri(120)\n" +
    "f(100) l(90) f(100) l(90) f(100) l(90) f(100)\n",
  // The house turned by 45 degrees.
  "petr.txt": "p(2)\nri(45)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
  // The walls without the roof.
  "jana.txt": "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n",
  // Slips from another turtle language: it draws nothing.
  "broken.txt": "p(2)\nfd 100\nrt(90)\nf(100)\nri(90)\nf(1OO)\n",
  "empty.txt": "",
};

// The page's own runs around the class view's: the second goes on with the first's pen.
const OWN_RUNS = ["p(3) c(0,120,0) f(120) ri(135) f(80)\n", "ri(90) f(60)\n"];

let session;
let folder;
let houseTask;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "class-view-"));
  for (const [name, text] of Object.entries(PROGRAMS)) writeFileSync(join(folder, name), text);
  // The built-in house's task file, made as the page's build makes it.
  const tasks = await makeBuiltInTasks(join(repository, "tasks"), turtleRender());
  houseTask = join(folder, "house.task");
  writeFileSync(houseTask, tasks.find((task) => task.id === "house").file);
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// What turtle-render --compare and --check say of each program, by its name.
function nativeVerdicts(names) {
  const files = names.map((name) => join(folder, name));
  const args = ["--compare", houseTask, "--diagnostics-format=json", ...files];
  let output;
  try {
    output = execFileSync(turtleRender(), args);
  } catch (error) {
    assert.equal(error.status, 1, "a picture that differs, not a failure");
    output = error.stdout;
  }
  const { sources } = JSON.parse(output);
  const moveLimit = JSON.parse(readFileSync(houseTask, "utf8")).move_limit;
  return sources.map(({ matches, missing, extra }, index) => {
    const check = nativeCheck(PROGRAMS[names[index]], "C.UTF-8", moveLimit);
    const findings = check.findings.length + check.findings_not_shown;
    return { name: names[index], matches, missing, extra, findings };
  });
}

// The grid's order as turtle-render --report orders the class: pictures that differ, the
// largest difference first, then those that match; the most findings first, then by name.
function inClassOrder(verdicts) {
  const need = (v) => [v.matches ? 1 : 0, -(v.missing + v.extra), -v.findings, v.name];
  return [...verdicts].sort((a, b) => {
    const [x, y] = [need(a), need(b)];
    const index = x.findIndex((value, i) => value !== y[i]);
    if (index < 0) return 0;
    return x[index] < y[index] ? -1 : 1;
  });
}

const LANGUAGES = {
  cs: {
    locale: "cs-CZ",
    done: "Hotovo: sedí",
    verdict: (v) =>
      v.matches ? "Sedí" : `Ještě ne: chybí ${v.missing} px, navíc ${v.extra} px`,
    findings: (n) => {
      if (n === 0) return "Bez nálezů";
      return `${n} ${n === 1 ? "nález" : n < 5 ? "nálezy" : "nálezů"}`;
    },
  },
  en: {
    locale: "en-GB",
    done: "Done:",
    verdict: (v) =>
      v.matches ? "Matches" : `Not yet: ${v.missing} px missing, ${v.extra} px extra`,
    findings: (n) => (n === 0 ? "No findings" : `${n} finding${n === 1 ? "" : "s"}`),
  },
};

async function openHouse(page) {
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
}

// Opens the class view over the built-in house, opening the house first where it is not open.
async function openClassView(page) {
  if (!(await page.isVisible("#task"))) await openHouse(page);
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
}

async function waitForGrid(page, language) {
  await page.waitForFunction(
    (done) => document.getElementById("class-status").textContent.startsWith(done),
    LANGUAGES[language].done,
  );
}

const cards = (page) =>
  page.$$eval("#class-grid li", (items) =>
    items.map((item) => ({
      name: item.querySelector(".class-name").textContent,
      verdict: item.querySelector(".class-verdict").textContent,
      findings: item.querySelector(".class-findings").textContent,
      drawn: item.querySelector("canvas") !== null,
    })),
  );

// A loose file's pupil, as the engine names it: the file's name without its extension.
const pupilOf = (file) => file.replace(/\.txt$/i, "");

function expectedCards(verdicts, language, shown = pupilOf) {
  const words = LANGUAGES[language];
  return inClassOrder(verdicts).map((v) => ({
    name: shown(v.name),
    verdict: words.verdict(v),
    findings: words.findings(v.findings),
    drawn: true,
  }));
}

test("files chosen at once are judged as turtle-render judges them, the largest differences first, the page's picture and pen left as they were", async () => {
  const names = Object.keys(PROGRAMS);
  const verdicts = nativeVerdicts(names);
  assert.ok(verdicts.some((v) => v.matches) && verdicts.some((v) => !v.matches));
  const { page, errors } = await openPage(session);
  await openHouse(page);
  await setProgram(page, OWN_RUNS[0]);
  await drawAndWait(page);
  const pictureBefore = await pagePixels(page);
  const requests = [];
  page.on("request", (request) => requests.push(`${request.method()} ${request.url()}`));
  await openClassView(page);
  await page.setInputFiles("#class-files-input", names.map((name) => join(folder, name)));
  await waitForGrid(page, "cs");
  assert.deepEqual(await cards(page), expectedCards(verdicts, "cs"));
  assert.equal(await page.textContent("#class-status"), `Hotovo: sedí 1 z ${names.length}.`);
  // The pupil's picture stays as it was drawn, and goes on from there.
  assert.ok((await pagePixels(page)).equals(pictureBefore));
  await page.keyboard.press("Escape");
  await setProgram(page, OWN_RUNS[1]);
  await drawAndWait(page);
  assert.equal(differingPixels(await pagePixels(page), nativePixels(OWN_RUNS)), 0);

  // Nothing left the browser: the only requests were for the page's own workers.
  const own = ["draw-worker.js", "check-worker.js", "class-worker.js"].map((file) => `GET ${session.url}${file}`);
  assert.deepEqual(requests.filter((request) => !own.includes(request)), []);
  assert.deepEqual(errors, []);
});

test("a click opens the pupil's program, asking first where it would replace the editor's own", async () => {
  const { page, errors } = await openPage(session);
  await openClassView(page);
  const chosen = ["anna.txt", "petr.txt", "jana.txt"].map((name) => join(folder, name));
  await page.setInputFiles("#class-files-input", chosen);
  await waitForGrid(page, "cs");
  const card = (name) => `#class-grid li:has(.class-name:text-is("${name}")) button`;

  // The starting example is no work of anyone's: it is replaced unasked.
  await page.click(card("anna"));
  await page.waitForSelector("#class-view", { state: "hidden" });
  assert.equal(await editorText(page), PROGRAMS["anna.txt"]);

  // A pupil's program is replaced by the next unasked, once it is opened and left as it was.
  await page.click("#class-open");
  await page.click(card("petr"));
  await page.waitForSelector("#class-view", { state: "hidden" });
  assert.equal(await editorText(page), PROGRAMS["petr.txt"]);

  // An edited program is the editor's own: the page asks, and keeps it unless told otherwise.
  const own = `${PROGRAMS["petr.txt"]}f(30)\n`;
  await setProgram(page, own);
  await page.click("#class-open");
  await page.click(card("jana"));
  assert.equal(await page.isVisible("#class-question"), true);
  assert.match(await page.textContent("#class-question"), /jana\.txt/);
  await page.click("#class-question-keep");
  assert.equal(await page.isVisible("#class-question"), false);
  assert.equal(await editorText(page), own);
  // Closed while it asks, the view keeps the editor's program too.
  await page.click(card("jana"));
  await page.keyboard.press("Escape");
  await page.waitForSelector("#class-view", { state: "hidden" });
  assert.equal(await editorText(page), own);

  await page.click("#class-open");
  await page.click(card("jana"));
  await page.click("#class-question-open");
  await page.waitForSelector("#class-view", { state: "hidden" });
  assert.equal(await editorText(page), PROGRAMS["jana.txt"]);
  assert.deepEqual(errors, []);
});

// The card's diagnosis, by the pupil's file.
const diagnoses = (page) =>
  page.$$eval("#class-grid li", (items) =>
    Object.fromEntries(
      items.map((item) => {
        const diagnosis = item.querySelector(".class-diagnosis");
        const told = diagnosis && { kind: diagnosis.dataset.kind, text: diagnosis.textContent };
        return [item.querySelector(".class-name").textContent, told];
      }),
    ),
  );

test("a card that differs tells what is wrong at its command's line, as task mode tells it, in the page's language", async () => {
  const names = ["anna.txt", "jana.txt", "empty.txt"];
  const { page, errors } = await openPage(session);
  await openClassView(page);
  await page.setInputFiles("#class-files-input", names.map((name) => join(folder, name)));
  await waitForGrid(page, "cs");
  const czech = await diagnoses(page);
  assert.equal(czech.anna, null, "a picture that matches has none");
  assert.equal(czech.jana.kind, "unfinished");
  assert.equal(czech.empty.kind, "nothing-drawn");

  // The walls without the roof, drawn in task mode: the same diagnosis, at the same place.
  await page.keyboard.press("Escape");
  await page.click("#clear");
  await setProgram(page, PROGRAMS["jana.txt"]);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  const message = await page.textContent("#verdict .verdict-message");
  const line = await page.getAttribute("#verdict", "data-line");
  assert.match(czech.jana.text, new RegExp(`^řádek ${line}, sloupec \\d+: `));
  assert.ok(czech.jana.text.endsWith(message), czech.jana.text);

  await openClassView(page);
  await page.selectOption("#language", "en");
  const english = await diagnoses(page);
  assert.match(english.jana.text, new RegExp(`^line ${line}, column \\d+: `));
  assert.notEqual(english.jana.text, czech.jana.text);
  assert.deepEqual(errors, []);
});

test("a folder's files, in English and then in Czech: its pupils named by their place in it, a file that is no program listed, not judged", async () => {
  const chosen = join(folder, "6b");
  mkdirSync(join(chosen, "petr"), { recursive: true });
  writeFileSync(join(chosen, "anna.txt"), PROGRAMS["anna.txt"]);
  writeFileSync(join(chosen, "petr", "ukol.TXT"), PROGRAMS["petr.txt"]);
  writeFileSync(join(chosen, "notes.md"), "# not a program\n");
  writeFileSync(join(chosen, ".hidden.txt"), PROGRAMS["jana.txt"]);
  const verdicts = nativeVerdicts(["anna.txt", "petr.txt"]);
  const noProgram = { en: "No program among the files", cs: "Mezi soubory není žádný program" };
  // The pupil with no program needs help first.
  const expected = (language) => [
    { name: "notes", verdict: noProgram[language], findings: "", drawn: false },
    ...expectedCards(verdicts, language),
  ];

  const { page, errors } = await openPage(session, { locale: LANGUAGES.en.locale });
  await openClassView(page);
  await page.setInputFiles("#class-folder-input", chosen);
  await waitForGrid(page, "en");
  assert.deepEqual(await cards(page), expected("en"));
  const files = await page.$$eval("#class-grid .class-file", (all) =>
    all.map((file) => file.textContent),
  );
  assert.deepEqual(files.sort(), ["", "anna.txt", "ukol.TXT"]);
  assert.equal(
    await page.textContent("#class-grid li:first-child .class-other"),
    "notes.md: this file is no program, so it is not judged.",
  );

  await page.selectOption("#language", "cs");
  assert.deepEqual(await cards(page), expected("cs"));
  assert.equal(await page.textContent("#class-status"), "Hotovo: sedí 1 z 3.");
  assert.deepEqual(errors, []);
});

// A Chromebook's 1366 × 768 as the browser's bars leave it and whole (a window made full
// screen), and a phone's, by touch.
const SCREENS = [
  { name: "Chromebook", viewport: { width: 1366, height: 657 }, touch: false },
  { name: "Chromebook, full screen", viewport: { width: 1366, height: 768 }, touch: false },
  { name: "phone", viewport: { width: 360, height: 740 }, touch: true },
];

for (const { name, viewport, touch } of SCREENS) {
  test(`${name}: the class view's buttons, its status and its first pictures are in view`, async () => {
    const { page, errors } = await openPage(session, { viewport, touch });
    await openClassView(page);
    // A class of 30, more than a screen shows at once.
    const many = Array.from({ length: 6 }, (_, copy) =>
      Object.keys(PROGRAMS).map((file) => {
        const path = join(folder, `${copy}-${file}`);
        writeFileSync(path, PROGRAMS[file]);
        return path;
      }),
    );
    await page.setInputFiles("#class-files-input", many.flat());
    await waitForGrid(page, "cs");
    const last = await boxOf(page, "#class-grid li:last-child");
    assert.ok(last.bottom > last.height, `${name}: the last picture is below the screen`);
    const controls = ["#class-files", "#class-folder", "#class-close", "#class-status"];
    controls.push("#class-results", "#class-moodle", "#class-feedback");
    for (const selector of [...controls, "#class-grid li:first-child"]) {
      assertInView(await boxOf(page, selector), `${name}, ${selector}`);
    }
    // The grid scrolls on its own, under the buttons, which stay in view.
    await page.locator("#class-grid li:last-child").scrollIntoViewIfNeeded();
    for (const selector of [...controls, "#class-grid li:last-child"]) {
      assertInView(await boxOf(page, selector), `${name}, scrolled, ${selector}`);
    }
    assert.deepEqual(errors, []);
  });
}

test("files chosen while others are still judged take their place", async () => {
  const { page, errors } = await openPage(session, { locale: LANGUAGES.en.locale });
  await openClassView(page);
  const first = Object.keys(PROGRAMS).map((name) => join(folder, name));
  await page.setInputFiles("#class-files-input", first);
  await page.setInputFiles("#class-files-input", [join(folder, "petr.txt")]);
  await waitForGrid(page, "en");
  assert.deepEqual(await cards(page), expectedCards(nativeVerdicts(["petr.txt"]), "en"));
  assert.equal(await page.textContent("#class-status"), "Done: 0 of 1 match.");
  assert.deepEqual(errors, []);
});
