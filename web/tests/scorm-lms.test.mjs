// The lesson's SCORM package in chromium, served as Moodle serves one: under
// pluginfile.php/CONTEXT/mod_scorm/content/REVISION/, .wasm as document/unknown, in an iframe of
// a host page whose window.API is scorm-again's SCORM 1.2 run time (the LMS's side), every call
// recorded. Inside it the page keeps nothing in the browser and registers no service worker;
// opened alone, the same files are the page as ever; and the page's "Download for Moodle" packs
// the package that turtle-render --make-scorm makes.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { Uint8ArrayReader, Uint8ArrayWriter, ZipReader } from "@zip.js/zip.js";
import {
  drawAndWait,
  here,
  openPage,
  pageFolder,
  setProgram,
  startBrowser,
  turtleRender,
} from "./support.mjs";

const CONTENT = "/pluginfile.php/42/mod_scorm/content/3/";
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
let packageFiles;

async function unzipped(bytes) {
  const reader = new ZipReader(new Uint8ArrayReader(new Uint8Array(bytes)));
  const files = new Map();
  for (const entry of await reader.getEntries()) {
    files.set(entry.filename, Buffer.from(await entry.getData(new Uint8ArrayWriter())));
  }
  await reader.close();
  return files;
}

// In English: the manifest's title is then the lesson's English one.
function render(...options) {
  const env = { ...process.env, LANG: "C.UTF-8", LC_ALL: "", LC_MESSAGES: "", LANGUAGE: "" };
  execFileSync(resolve(turtleRender()), options, { cwd: folder, env, stdio: "pipe" });
}

// The host page: scorm-again's run time as window.API, given the LMS's saved data, and the
// package's index.html in an iframe once the test starts it.
const HOST = `<!doctype html><meta charset="utf-8"><title>LMS</title><link rel="icon" href="data:,">
<script src="/scorm-again/scorm12.js"></script>
<script>
  window.lmsCalls = [];
  window.startLesson = (saved) => {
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
    frame.src = "${CONTENT}index.html";
    frame.style = "width: 1400px; height: 1000px";
    document.body.append(frame);
  };
</script>`;

function serveLms(files) {
  const scormAgain = readFileSync(join(here, "node_modules/scorm-again/dist/scorm12.js"));
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const send = (type, body) => response.writeHead(200, { "Content-Type": type }).end(body);
    if (path === "/host.html") return send("text/html; charset=utf-8", HOST);
    if (path === "/scorm-again/scorm12.js") return send("application/javascript", scormAgain);
    const file = path.startsWith(CONTENT) && files.get(path.slice(CONTENT.length));
    if (!file) return response.writeHead(404).end();
    send(TYPES[extname(path)] ?? "document/unknown", file);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "turtledraw-scorm-"));
  writeFileSync(join(folder, "square.txt"), SQUARE);
  writeFileSync(join(folder, "line.txt"), LINE);
  render("--make-task", "--id", "square", "--title-en", "Square", "-o", "square.task", "square.txt");
  render("--make-task", "--id", "line", "--title-en", "Line", "-o", "line.task", "line.txt");
  render("--make-lesson", "--id", "two", "--title-cs", "Dvě úlohy", "--title-en", "Two tasks",
    "-o", "two.lesson", "square.task", "line.task");
  render("--make-scorm", "--page", resolve(pageFolder()), "-o", "two-scorm.zip", "two.lesson");
  lessonFile = readFileSync(join(folder, "two.lesson"), "utf8");
  packageFiles = await unzipped(readFileSync(join(folder, "two-scorm.zip")));
  session = await startBrowser();
  lms = await serveLms(packageFiles);
});

after(async () => {
  await session?.close();
  lms?.closeAllConnections();
  lms?.close();
  rmSync(folder, { recursive: true, force: true });
});

const lmsUrl = (path) => `http://127.0.0.1:${lms.address().port}${path}`;

// The host page with the package's page ready in its iframe.
async function openInLms(saved = null) {
  const context = await session.browser.newContext({ locale: "cs-CZ" });
  const host = await context.newPage();
  const errors = [];
  host.on("pageerror", (error) => errors.push(error.message));
  host.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await host.goto(lmsUrl("/host.html"));
  await host.evaluate((saved) => window.startLesson(saved), saved);
  const frame = await (await host.waitForSelector("iframe")).contentFrame();
  await frame.waitForFunction(() => window.turtledraw?.ready);
  return { context, host, frame, errors };
}

test("inside the LMS the package's page draws, keeps nothing in the browser and registers no service worker", async () => {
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
  const kept = await frame.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((database) => database.name),
    workers: (await navigator.serviceWorker.getRegistrations()).length,
    controlled: navigator.serviceWorker.controller !== null,
  }));
  assert.deepEqual(kept, { local: 0, session: 0, databases: [], workers: 0, controlled: false });
  assert.deepEqual(errors, []);
  await context.close();
});

test("opened alone, the package's files are the page as ever, with its offline copy", async () => {
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await page.goto(lmsUrl(`${CONTENT}index.html`));
  await page.waitForFunction(() => window.turtledraw?.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await setProgram(page, SQUARE);
  await drawAndWait(page);
  assert.ok(await page.evaluate(async () => (await indexedDB.databases()).length > 0));
  await context.close();
});

test("Download for Moodle packs the package that turtle-render --make-scorm makes", async () => {
  const { page, context } = await openPage(session);
  const bytes = await page.evaluate(
    (lessonFile) => window.turtledraw.moodlePackage(lessonFile, "two", "Two tasks"),
    lessonFile,
  );
  const packed = await unzipped(Buffer.from(bytes));
  assert.equal([...packed.keys()][0], "imsmanifest.xml");
  assert.deepEqual([...packed.keys()].sort(), [...packageFiles.keys()].sort());
  for (const [path, content] of packageFiles) {
    assert.ok(packed.get(path).equals(content), path);
  }
  await context.close();
});
