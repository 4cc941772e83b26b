// Pictures downloaded from the page, and the share link.
import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  differingPixels,
  drawAndWait,
  example,
  openFile,
  openPage,
  setMoveLimit,
  setProgram,
  startBrowser,
  turtleRender,
} from "./support.mjs";

let session;
let folder;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "turtledraw-web-"));
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

function nativePicture(program, format) {
  const source = join(folder, "program.txt");
  const picture = join(folder, `native.${format}`);
  writeFileSync(source, program);
  execFileSync(turtleRender(), ["-o", picture, source]);
  return readFileSync(picture);
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// A PNG's pixels as the browser decodes it, RGBA rows top first.
async function decodePng(page, bytes) {
  const decoded = await page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([data], { type: "image/png" }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, bytes.toString("base64"));
  return Buffer.from(decoded, "base64");
}

test("the PNG download has the native PNG's pixels and the BMP download the native BMP's bytes", async () => {
  const { page, errors } = await openPage(session);
  await page.selectOption("#examples", "flower");
  await drawAndWait(page);

  const png = await downloaded(page, "#save-png");
  assert.match(png.name, /\.png$/);
  const nativePng = nativePicture(example("flower"), "png");
  const pagePixels = await decodePng(page, png.bytes);
  assert.equal(pagePixels.length, 700 * 700 * 4);
  assert.equal(differingPixels(pagePixels, await decodePng(page, nativePng)), 0);

  const bmp = await downloaded(page, "#save-bmp");
  assert.match(bmp.name, /\.bmp$/);
  assert.ok(bmp.bytes.equals(nativePicture(example("flower"), "bmp")));
  assert.deepEqual(errors, []);
});

test("a share link, in the field and on the clipboard, brings back the program and the move limit", async () => {
  const program = "p(3) c(0,120,0)\nf(100) ri(144) f(100) ri(144) f(100)))))))\n  žába  \n";
  const { page, context } = await openPage(session);
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await setProgram(page, program);
  await setMoveLimit(page, 2);
  await page.click("#share");
  await page.waitForFunction(() => document.getElementById("share-link").value !== "");
  const link = await page.inputValue("#share-link");
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#1\.2\.[A-Za-z0-9_-]+$/);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  // The address bar keeps no link, so a reload shows the program as it is then.
  assert.equal(await page.evaluate(() => location.hash), "");
  assert.equal(await page.textContent("#status"), "Odkaz je ve schránce a v poli pod tlačítky.");

  const opened = await openPage(session, { hash: link.slice(link.indexOf("#")) });
  const restored = await opened.page.evaluate(() => window.turtledraw.editor.state.doc.toString());
  assert.equal(restored, program);
  assert.equal(await opened.page.inputValue("#move-limit"), "2");
  assert.equal(await opened.page.evaluate(() => location.hash), "");
  assert.deepEqual(opened.errors, []);
});

test("a program too long for a link says so and makes none", async () => {
  const { page } = await openPage(session);
  // Random letters compress poorly: the link would pass 64 KB.
  const letters = [...randomBytes(90_000)].map((byte) => "abcdefghijklmnopqrstuvwxyz"[byte % 26]);
  await setProgram(page, letters.join(""));
  await page.click("#share");
  await page.waitForFunction(() => document.getElementById("status").textContent.includes("64 kB"));
  assert.equal(await page.evaluate(() => location.hash), "");
});

test("a damaged link says so and keeps the program the page had", async () => {
  const { page } = await openPage(session, { hash: "#1.100.@@@" });
  assert.match(await page.textContent("#status"), /poškozený/);
  assert.ok((await page.evaluate(() => window.turtledraw.editor.state.doc.length)) > 0);
});

// The names of the PNG, the BMP and the program downloaded.
async function downloadNames(page) {
  const names = [];
  for (const button of ["#save-png", "#save-bmp", "#download-program"]) {
    names.push((await downloaded(page, button)).name);
  }
  return names;
}

test("downloads are named after the program opened, and any other program by the day and time", async () => {
  const { page, errors } = await openPage(session);
  await page.selectOption("#examples", "star");
  await drawAndWait(page);
  assert.deepEqual(await downloadNames(page), ["star.png", "star.bmp", "star.txt"]);
  // Edited, it is still the pupil's star.
  await page.click(".cm-content");
  await page.keyboard.type(" ");
  assert.deepEqual(await downloadNames(page), ["star.png", "star.bmp", "star.txt"]);
  await openFile(page, Buffer.from("p(1) f(80)))"), "kruh 2.txt");
  assert.deepEqual(await downloadNames(page), ["kruh 2.png", "kruh 2.bmp", "kruh 2.txt"]);

  // The program the page starts with, made the pupil's own.
  const fresh = await openPage(session);
  await setProgram(fresh.page, "c(255,0,0) p(1) f(80)))");
  const names = await downloadNames(fresh.page);
  const stem = names[0].replace(/\.png$/, "");
  assert.match(stem, /^turtledraw-\d{4}-\d\d-\d\d-\d{4}$/);
  assert.deepEqual(names, [`${stem}.png`, `${stem}.bmp`, `${stem}.txt`]);
  assert.deepEqual(errors, []);
  assert.deepEqual(fresh.errors, []);
});
