// The lesson's SCORM package in chromium, served as Moodle serves one: under
// pluginfile.php/CONTEXT/mod_scorm/content/REVISION/, .wasm as document/unknown, in an iframe of
// a host page whose window.API is scorm-again's SCORM 1.2 run time (the LMS's side), every call
// recorded. Inside it the page opens the package's lesson and reports each verdict to the LMS,
// resumes from the LMS's saved data, keeps nothing in the browser and registers no service
// worker; opened alone, the same files are the page as ever; and the page's "Download for
// Moodle" packs the package that turtle-render --make-scorm makes.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { Uint8ArrayReader, Uint8ArrayWriter, ZipReader } from "@zip.js/zip.js";
import { MOST_SUSPEND_DATA, readSuspendData } from "../src/scorm/suspend-data.js";
import {
  drawAndWait,
  editorText,
  here,
  openFile,
  openPage,
  pageFolder,
  setProgram,
  startBrowser,
  turtleRender,
} from "./support.mjs";

// Each package at a revision of its own: the lesson of two tasks, and the one of ten.
const contentOf = (revision) => `/pluginfile.php/42/mod_scorm/content/${revision}/`;
const TWO = 3;
const TEN = 4;
// Moodle's types: .wasm is none it knows.
const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "application/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
const SQUARE = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n";
const LINE = "p(3) f(150)\n";

let folder;
let session;
let lms;
let lessonFile;
const packages = new Map();

async function unzipped(bytes) {
  const reader = new ZipReader(new Uint8ArrayReader(new Uint8Array(bytes)));
  const files = new Map();
  for (const entry of await reader.getEntries()) {
    files.set(entry.filename, Buffer.from(await entry.getData(new Uint8ArrayWriter())));
  }
  await reader.close();
  return files;
}

// In Czech, the pupils' language, as the page's: the manifest's title is the lesson's Czech one.
function render(...options) {
  const env = { ...process.env, LANG: "cs_CZ.UTF-8", LC_ALL: "", LC_MESSAGES: "", LANGUAGE: "" };
  execFileSync(resolve(turtleRender()), options, { cwd: folder, env, stdio: "pipe" });
}

// The host page: scorm-again's run time as window.API, given the LMS's saved data, and the
// package's index.html in an iframe once the test starts it.
const HOST = `<!doctype html><meta charset="utf-8"><title>LMS</title><link rel="icon" href="data:,">
<script src="/scorm-again/scorm12.js"></script>
<script>
  window.lmsCalls = [];
  window.startLesson = (saved, revision) => {
    const lms = new Scorm12API({ logLevel: 5 });
    if (saved) lms.loadFromJSON(saved, "");
    window.lms = lms;
    window.API = {};
    for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit",
                        "LMSGetLastError", "LMSGetErrorString", "LMSGetDiagnostic"]) {
      window.API[name] = (...values) => {
        const answer = lms[name](...values);
        window.lmsCalls.push([name, ...values, answer]);
        return answer;
      };
    }
    const frame = document.createElement("iframe");
    frame.src = \`/pluginfile.php/42/mod_scorm/content/\${revision}/index.html\`;
    frame.style = "width: 1400px; height: 1000px";
    document.body.append(frame);
  };
</script>`;

function serveLms() {
  const scormAgain = readFileSync(join(here, "node_modules/scorm-again/dist/scorm12.js"));
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const send = (type, body) => response.writeHead(200, { "Content-Type": type }).end(body);
    if (path === "/host.html") return send("text/html; charset=utf-8", HOST);
    if (path === "/scorm-again/scorm12.js") return send("application/javascript", scormAgain);
    const place = /^\/pluginfile\.php\/42\/mod_scorm\/content\/(\d+)\/(.*)$/;
    const [, revision, inside] = path.match(place) ?? [];
    const file = revision && packages.get(Number(revision))?.get(inside);
    if (!file) return response.writeHead(404).end();
    send(TYPES[extname(path)] ?? "document/unknown", file);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "turtledraw-scorm-"));
  writeFileSync(join(folder, "square.txt"), SQUARE);
  writeFileSync(join(folder, "line.txt"), LINE);
  render("--make-task", "--id", "square", "--title-en", "Square",
    "-o", "square.task", "square.txt");
  render("--make-task", "--id", "line", "--title-en", "Line", "-o", "line.task", "line.txt");
  render("--make-lesson", "--id", "two", "--title-cs", "Dvě úlohy", "--title-en", "Two tasks",
    "-o", "two.lesson", "square.task", "line.task");
  // Ten tasks, each a line of its own length.
  const ten = [];
  for (let i = 1; i <= 10; ++i) {
    writeFileSync(join(folder, `line${i}.txt`), `p(2) f(${20 * i})\n`);
    render("--make-task", "--id", `line-${i}`, "-o", `line${i}.task`, `line${i}.txt`);
    ten.push(`line${i}.task`);
  }
  render("--make-lesson", "--id", "ten", "--title-cs", "Deset", "-o", "ten.lesson", ...ten);
  for (const [revision, name] of [[TWO, "two"], [TEN, "ten"]]) {
    render("--make-scorm", "--page", resolve(pageFolder()), "-o", `${name}.zip`, `${name}.lesson`);
    packages.set(revision, await unzipped(readFileSync(join(folder, `${name}.zip`))));
  }
  lessonFile = readFileSync(join(folder, "two.lesson"));
  session = await startBrowser();
  lms = await serveLms();
});

after(async () => {
  await session?.close();
  lms?.closeAllConnections();
  lms?.close();
  rmSync(folder, { recursive: true, force: true });
});

const lmsUrl = (path) => `http://127.0.0.1:${lms.address().port}${path}`;

// The host page with the package's page ready in its iframe, its lesson open.
async function openInLms({ saved = null, revision = TWO } = {}) {
  const context = await session.browser.newContext({ locale: "cs-CZ" });
  const host = await context.newPage();
  const errors = [];
  host.on("pageerror", (error) => errors.push(error.message));
  host.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await host.goto(lmsUrl("/host.html"));
  await host.evaluate(([saved, revision]) => window.startLesson(saved, revision), [
    saved,
    revision,
  ]);
  const frame = await (await host.waitForSelector("iframe")).contentFrame();
  await frame.waitForFunction(() => window.turtledraw?.ready);
  await frame.waitForSelector("#lesson:not([hidden]) #lesson-tasks button");
  return { context, host, frame, errors };
}

const calls = (host) => host.evaluate(() => window.lmsCalls);
const setValues = async (host, element) =>
  (await calls(host))
    .filter(([name, key]) => name === "LMSSetValue" && key === element)
    .map(([, , value]) => value);
const lmsValue = (host, element) =>
  host.evaluate((element) => window.lms.getCMIValue(element), element);

// Draws the program from a cleared picture in the open task and waits for the verdict to reach
// the LMS: its commit.
async function judged(host, frame, program) {
  const commits = (await calls(host)).filter(([name]) => name === "LMSCommit").length;
  await frame.click("#clear");
  await setProgram(frame, program);
  await drawAndWait(frame);
  await frame.waitForSelector("#verdict:not([hidden])");
  await host.waitForFunction(
    (commits) => window.lmsCalls.filter(([name]) => name === "LMSCommit").length > commits,
    commits,
  );
}

async function openLessonTask(frame, id) {
  await frame.click(`#lesson-tasks button[data-task="${id}"]`);
  await frame.waitForSelector(`#lesson-tasks button[data-task="${id}"][aria-current="step"]`);
}

const ticks = (frame) =>
  frame.$$eval("#lesson-tasks button", (buttons) =>
    buttons.map((button) => [button.dataset.task, button.dataset.solved === "true"]),
  );

// What the frame keeps in the browser: nothing, inside an LMS.
const keptInBrowser = (frame) =>
  frame.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((database) => database.name),
    workers: (await navigator.serviceWorker.getRegistrations()).length,
    controlled: navigator.serviceWorker.controller !== null,
  }));
const NOTHING_KEPT = { local: 0, session: 0, databases: [], workers: 0, controlled: false };

test("one task of two solved: incomplete and 50; both: passed and 100; each verdict committed", async () => {
  const { context, host, frame, errors } = await openInLms();
  const first = await calls(host);
  assert.deepEqual(first[0], ["LMSInitialize", "", "true"]);
  assert.deepEqual(await setValues(host, "cmi.core.exit"), ["suspend"]);
  assert.deepEqual(await ticks(frame), [["square", false], ["line", false]]);
  assert.equal(await frame.isVisible("#lesson-leave"), false);

  await judged(host, frame, LINE); // not the square: an attempt
  assert.equal(await lmsValue(host, "cmi.core.lesson_status"), "incomplete");
  assert.equal(await lmsValue(host, "cmi.core.score.raw"), "0");
  await judged(host, frame, SQUARE);
  assert.deepEqual(await ticks(frame), [["square", true], ["line", false]]);
  assert.equal(await lmsValue(host, "cmi.core.lesson_status"), "incomplete");
  assert.equal(await lmsValue(host, "cmi.core.score.raw"), "50");

  await frame.click("#lesson-next");
  await frame.waitForSelector('#lesson-tasks button[data-task="line"][aria-current="step"]');
  await judged(host, frame, LINE);
  assert.equal(await lmsValue(host, "cmi.core.lesson_status"), "passed");
  const score = ["raw", "min", "max"].map((part) => `cmi.core.score.${part}`);
  const scores = await Promise.all(score.map((element) => lmsValue(host, element)));
  assert.deepEqual(scores, ["100", "0", "100"]);
  assert.equal(await frame.textContent("#lesson-count"), "2 ze 2");

  // Every value went in as the standard has it, and within Moodle's limit.
  for (const text of await setValues(host, "cmi.suspend_data")) {
    assert.ok(text.length <= MOST_SUSPEND_DATA && /^[\x20-\x7e]*$/.test(text), text);
  }
  assert.deepEqual(await keptInBrowser(frame), NOTHING_KEPT);

  // Leaving the page finishes the session, once.
  await host.evaluate(() => document.querySelector("iframe").remove());
  await host.waitForFunction(() => window.lmsCalls.some(([name]) => name === "LMSFinish"));
  const finishes = (await calls(host)).filter(([name]) => name === "LMSFinish");
  assert.deepEqual(finishes, [["LMSFinish", "", "true"]]);
  const [spent] = await setValues(host, "cmi.core.session_time");
  assert.match(spent, /^\d{4}:\d\d:\d\d\.\d\d$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test("coming back, the lesson resumes from the LMS's data with its ticks and programs", async () => {
  const { context, host, frame } = await openInLms();
  await judged(host, frame, SQUARE);
  await frame.click("#lesson-next");
  await frame.waitForSelector('#lesson-tasks button[data-task="line"][aria-current="step"]');
  const unfinished = "p(3)\nf(7";
  await setProgram(frame, unfinished);
  await frame.evaluate(() => window.turtledraw.keepNow());
  const saved = {
    core: { entry: "resume" },
    suspend_data: await lmsValue(host, "cmi.suspend_data"),
  };
  await context.close();

  const back = await openInLms({ saved });
  assert.deepEqual(await ticks(back.frame), [["square", true], ["line", false]]);
  // The task open last, with its program as it was left; the first with the solving one.
  await back.frame.waitForSelector('#lesson-tasks button[data-task="line"][aria-current="step"]');
  assert.equal(await editorText(back.frame), unfinished);
  await openLessonTask(back.frame, "square");
  assert.equal(await editorText(back.frame), SQUARE);
  assert.equal(await back.frame.textContent("#lesson-count"), "1 ze 2");
  assert.deepEqual(await keptInBrowser(back.frame), NOTHING_KEPT);
  await back.context.close();
});

test("suspend_data of ten tasks, each with a long program, stays within 4,096 characters", async () => {
  const { context, host, frame } = await openInLms({ revision: TEN });
  // A long program in every task (no two alike, so that they compress little), two solved.
  const long = (i) => {
    let state = i;
    const next = () => (state = (state * 1103515245 + 12345) % 2147483648) % 997;
    return Array.from({ length: 150 }, () => `f(${next()}) ri(${next()})`).join(" ");
  };
  for (let i = 1; i <= 10; ++i) {
    if (i > 1) await openLessonTask(frame, `line-${i}`);
    if (i <= 2) await judged(host, frame, `p(2) f(${20 * i})\n`);
    await setProgram(frame, long(i));
    await frame.evaluate(() => window.turtledraw.keepNow());
  }
  const written = await setValues(host, "cmi.suspend_data");
  const longest = Math.max(...written.map((text) => text.length));
  console.log(`suspend_data of ten tasks: at most ${longest} characters`);
  assert.ok(longest <= MOST_SUSPEND_DATA, `${longest} characters`);
  const { progress } = await readSuspendData(written.at(-1));
  const solved = Object.keys(progress.tasks).filter((id) => progress.tasks[id].solved);
  assert.deepEqual(solved.sort(), ["line-1", "line-2"]);
  // Too much for all: the newest program is kept whole, the oldest left out.
  assert.equal(new TextDecoder().decode(progress.tasks["line-10"].program), long(10));
  assert.equal(progress.tasks["line-1"].program, null);
  await context.close();
});

test("inside the LMS the page draws, keeps nothing in the browser, registers no service worker", async () => {
  const { context, frame, errors } = await openInLms();
  await setProgram(frame, SQUARE);
  await drawAndWait(frame);
  // Drawn by the engine, which came as document/unknown.
  const inked = await frame.evaluate(() => {
    const canvas = document.getElementById("picture");
    const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return data.filter((value, at) => at % 4 === 0 && value < 128).length;
  });
  assert.ok(inked > 300, `${inked} dark pixels`);
  // The keeping of a program, a moment after typing, has had its time.
  await frame.evaluate(() => window.turtledraw.keepNow());
  await frame.selectOption("#language", "en");
  assert.deepEqual(await keptInBrowser(frame), NOTHING_KEPT);
  assert.deepEqual(errors, []);
  await context.close();
});

test("opened alone, the package's files are the page as ever, with its offline copy", async () => {
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await page.goto(lmsUrl(`${contentOf(TWO)}index.html`));
  await page.waitForFunction(() => window.turtledraw?.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await setProgram(page, SQUARE);
  await drawAndWait(page);
  assert.ok(await page.evaluate(async () => (await indexedDB.databases()).length > 0));
  await context.close();
});

test("Download for Moodle packs the package that turtle-render --make-scorm makes", async () => {
  const { page, context, errors } = await openPage(session);
  await openFile(page, lessonFile, "two.lesson");
  await page.waitForSelector("#lesson:not([hidden])");
  assert.equal(await page.textContent("#lesson-moodle"), "Stáhnout pro Moodle");
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click("#lesson-moodle")]);
  assert.equal(saved.suggestedFilename(), "two-scorm.zip");
  const packed = await unzipped(readFileSync(await saved.path()));
  const made = packages.get(TWO);
  assert.equal([...packed.keys()][0], "imsmanifest.xml");
  assert.deepEqual([...packed.keys()].sort(), [...made.keys()].sort());
  for (const [path, content] of made) assert.ok(packed.get(path).equals(content), path);
  assert.deepEqual(errors, []);
  await context.close();
});
