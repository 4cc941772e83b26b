// What the page's tests share: the built page served on 127.0.0.1, Debian's chromium driven by
// playwright-core, and the native renderer whose pictures the page must match.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { chromium } from "playwright-core";
import { servePage } from "../serve.mjs";

export const here = new URL("..", import.meta.url).pathname;
export const repository = join(here, "..");

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the page's tests through ./test`);
  return value;
}

export const pageFolder = () => required("TURTLEDRAW_WEB");
export const turtleRender = () => required("TURTLE_RENDER");
export const makeProgram = () => required("MAKE_PROGRAM");
export const judgePrintedTarget = () => required("JUDGE_PRINTED_TARGET");

// Launches no network of its own: Debian's chromium, no browser download, nothing fetched.
// The page is served from folder, on a port of its own unless one is given.
export async function startBrowser({ folder = pageFolder(), port = 0 } = {}) {
  const server = await servePage(folder, port);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: [
      "--no-sandbox",
      "--disable-background-networking",
      "--disable-component-update",
      "--no-first-run",
      "--disable-sync",
      "--disable-gpu",
    ],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  // Connections kept alive would hold the server open.
  const stopServer = () =>
    new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
  return {
    url,
    browser,
    stopServer,
    async close() {
      await browser.close();
      if (server.listening) await stopServer();
    },
  };
}

// A fresh page (its own storage) with every console error and page error collected; init is a
// script that runs in the page before the page's own.
export async function openPage(
  session,
  { hash = "", locale = "cs-CZ", viewport, touch = false, init } = {},
) {
  const context = await session.browser.newContext({
    locale,
    acceptDownloads: true,
    viewport: viewport || { width: 1400, height: 1000 },
    hasTouch: touch,
    isMobile: touch,
  });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(session.url + hash);
  await page.waitForFunction(() => window.turtledraw?.ready);
  return { page, errors, context };
}

export async function setProgram(page, text) {
  await page.evaluate((text) => {
    const { editor } = window.turtledraw;
    editor.dispatch({ changes: { from: 0, to: editor.state.doc.length, insert: text } });
  }, text);
}

export async function setMoveLimit(page, limit) {
  await page.fill("#move-limit", String(limit));
}

// Presses "Vykreslit" and waits for the run to end.
export async function drawAndWait(page, timeout = 60_000) {
  await page.click("#draw");
  await page.waitForSelector("body[data-state=idle]", { timeout });
}

// Draws the program from a cleared picture with a task open; resolves with the verdict's kind
// (its data-verdict: verdictMatches, diagnosis, verdictNeedsClear...).
export async function verdictOf(page, program) {
  await page.click("#clear");
  await setProgram(page, program);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  return page.$eval("#verdict", (verdict) => verdict.dataset.verdict);
}

// Waits until the task of the title is open.
export async function waitForTask(page, title) {
  await page.waitForFunction(
    (title) => document.getElementById("task-title").textContent === title,
    `Úloha: ${title}`,
  );
}

export async function reloadPage(page) {
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
}

// The picture as the page shows it: RGBA bytes read back from its canvas.
export async function pagePixels(page) {
  const bytes = await page.evaluate(() => {
    const canvas = document.getElementById("picture");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(bytes, "base64");
}

// A native renderer run over the programs in order, its BMP turned into RGBA rows top first.
export function nativePixels(programs, moveLimit = 1000000) {
  const folder = mkdtempSync(join(tmpdir(), "turtledraw-web-"));
  try {
    const files = programs.map((bytes, index) => {
      const path = join(folder, `prog${index}.txt`);
      writeFileSync(path, bytes);
      return path;
    });
    const picture = join(folder, "picture.bmp");
    execFileSync(turtleRender(), ["-m", String(moveLimit), "-o", picture, ...files]);
    return bmpToRgba(readFileSync(picture));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The window's BMP (32 bits a pixel, rows bottom-up, blue first) as RGBA rows top first.
export function bmpToRgba(bmp) {
  const offset = bmp.readUInt32LE(10);
  const width = bmp.readInt32LE(18);
  const height = bmp.readInt32LE(22);
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * width * 4;
    for (let x = 0; x < width; ++x) {
      const from = row + x * 4;
      const to = (y * width + x) * 4;
      rgba[to] = bmp[from + 2];
      rgba[to + 1] = bmp[from + 1];
      rgba[to + 2] = bmp[from];
      rgba[to + 3] = 255;
    }
  }
  return rgba;
}

// How many pixels differ, for a message that says more than "not equal".
export function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

// The native check's report of one program, in the language the locale (LANG) chooses, with
// the move limit given.
export function nativeCheck(text, locale = "C.UTF-8", moveLimit = 1000000) {
  const folder = mkdtempSync(join(tmpdir(), "turtledraw-web-"));
  try {
    const path = join(folder, "program.txt");
    writeFileSync(path, text);
    const env = { ...process.env, LANG: locale, LC_ALL: "", LC_MESSAGES: "", LANGUAGE: "" };
    const command = ["--check", "--diagnostics-format=json", "-m", String(moveLimit), path];
    let output;
    try {
      output = execFileSync(turtleRender(), command, { env });
    } catch (error) {
      output = error.stdout; // findings make the status 1
    }
    return JSON.parse(output).sources[0];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The list under the editor as the page should show a report's findings: each finding's place
// and message, its note's place and message under it, and for a finding with a hint the fix
// button's label; place and fix (given the hint) are the words of the page's language.
export function listedFindings(source, { place, fix }) {
  return source.findings.map((finding) => {
    const main = `${place(finding)}: ${finding.message}`;
    const note = finding.note ? `${place(finding.note)}: ${finding.note.message}` : "";
    return main + note + (finding.hint === null ? "" : fix(finding.hint));
  });
}

// The fix button's label in a language: the hint shown on one line, at most 30 characters.
export function fixLabel(word, deleting) {
  return (hint) => {
    if (hint === "") return `${word}: ${deleting}`;
    const line = hint.replace(/\s+/g, " ");
    return `${word}: ${line.length > 30 ? `${line.slice(0, 29)}…` : line}`;
  };
}

export function example(name) {
  return readFileSync(join(repository, "examples", `${name}.txt`));
}

export function bigProgram(kind) {
  const folder = mkdtempSync(join(tmpdir(), "turtledraw-web-"));
  try {
    const path = join(folder, `${kind}.txt`);
    execFileSync(makeProgram(), [kind, path]);
    return readFileSync(path);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Opens bytes as a file chosen in the page's open dialog. The bytes reach the page as a
// download from the test's own address, which is far quicker than handing them to the dialog.
export async function openFile(page, bytes, name = "program.txt") {
  await page.route("**/test-files/*", (route) => route.fulfill({ body: bytes }));
  await page.evaluate(async (name) => {
    const response = await fetch(`test-files/${name}`);
    const files = new DataTransfer();
    files.items.add(new File([await response.arrayBuffer()], name, { type: "text/plain" }));
    const input = document.getElementById("open-file");
    input.files = files.files;
    input.dispatchEvent(new Event("change"));
  }, name);
  await page.unroute("**/test-files/*");
  await page.waitForFunction(
    (length) => window.turtledraw.editor.state.doc.length >= length,
    Math.floor(bytes.length / 4),
  );
}

// A share link's fragment, made as the page makes it: the move limit, then the program's bytes
// compressed with deflate in base64url.
export function linkFragment(program, moveLimit = 1000000) {
  return `#1.${moveLimit}.${deflateRawSync(Buffer.from(program)).toString("base64url")}`;
}

// Keeps the editor's program in the browser at once, as the page does a moment after typing.
export async function keepNow(page) {
  await page.evaluate(() => window.turtledraw.keepNow());
}

export const editorText = (page) =>
  page.evaluate(() => window.turtledraw.editor.state.doc.toString());

// Where an element stands, with the viewport's size.
export function boxOf(page, selector) {
  return page.evaluate((selector) => {
    const { top, bottom, left, right } = document.querySelector(selector).getBoundingClientRect();
    return { top, bottom, left, right, width: innerWidth, height: innerHeight };
  }, selector);
}

// Within the viewport, give or take the fraction of a pixel that scaling leaves.
export function assertInView(place, what) {
  const inside =
    place.top > -1 &&
    place.left > -1 &&
    place.bottom < place.height + 1 &&
    place.right < place.width + 1;
  if (!inside) throw new Error(`not in view, ${what}: ${JSON.stringify(place)}`);
}

// Drops a file (its bytes and name) onto the element, as one dragged from the file manager.
export async function dropFile(page, selector, bytes, name) {
  const transfer = await page.evaluateHandle(
    ({ bytes, name }) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], name));
      return data;
    },
    { bytes: [...bytes], name },
  );
  await page.dispatchEvent(selector, "dragover", { dataTransfer: transfer });
  await page.dispatchEvent(selector, "drop", { dataTransfer: transfer });
}
