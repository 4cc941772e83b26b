// The page's offline copy: after one visit the page reloads, draws, checks and downloads with the
// server gone; a new build of the page is said to be ready and is taken at the next reload; and
// the build fails rather than make an offline copy that misses a file.
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { writeOfflineCopy } from "../offline-copy.mjs";
import {
  differingPixels,
  drawAndWait,
  example,
  nativePixels,
  openPage,
  pageFolder,
  pagePixels,
  startBrowser,
} from "./support.mjs";

const folders = [];
after(() => {
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

function temporaryFolder() {
  const folder = mkdtempSync(join(tmpdir(), "turtledraw-offline-"));
  folders.push(folder);
  return folder;
}

// A copy of the built page, which a test may change as a new build would.
function pageCopy() {
  const folder = temporaryFolder();
  cpSync(pageFolder(), folder, { recursive: true });
  return folder;
}

// Waits until the page's service worker has its copy of the page and is in charge.
async function offlineCopyMade(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => worker.addEventListener("statechange", resolve));
    }
  });
}

async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
}

test("after one visit the page reloads, draws, checks and downloads with the server gone", async () => {
  const session = await startBrowser({ folder: pageCopy() });
  try {
    const { page, errors } = await openPage(session);
    await offlineCopyMade(page);
    await session.stopServer();
    await reload(page);
    await page.selectOption("#examples", "flower");
    await drawAndWait(page);
    assert.equal(differingPixels(await pagePixels(page), nativePixels([example("flower")])), 0);
    await page.waitForSelector("#findings[data-state=checked]");
    assert.equal(await page.textContent("#findings-said"), "Kontrola nic nenašla.");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-bmp")]);
    assert.equal(download.suggestedFilename(), "flower.bmp");
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

// Makes the copy a new build: another index.html, with its new revision in the service worker.
function newBuild(folder) {
  const index = join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<title", '<meta name="build" content="new" /><title'));
  const worker = join(folder, "service-worker.js");
  const source = readFileSync(worker, "utf8");
  const revision = /"revision":"([0-9a-f]+)","url":"index\.html"/;
  assert.match(source, revision);
  writeFileSync(worker, source.replace(revision, '"revision":"0123456789abcdef","url":"index.html"'));
}

const build = (page) =>
  page.evaluate(() => document.querySelector("meta[name=build]")?.content ?? "old");

test("a new build is said to be ready, and taken at the next reload", async () => {
  const folder = pageCopy();
  const session = await startBrowser({ folder });
  try {
    const { page, errors } = await openPage(session);
    await offlineCopyMade(page);
    await reload(page);
    assert.equal(await page.isVisible("#new-version"), false);

    newBuild(folder);
    await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
    await page.waitForSelector("#new-version", { state: "visible" });
    assert.equal(await build(page), "old");
    // The page of the old build still draws, with its own workers.
    await drawAndWait(page);
    assert.match(await page.textContent("#status"), /^Hotovo/);

    await reload(page);
    assert.equal(await build(page), "new");
    assert.equal(await page.isVisible("#new-version"), false);
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

test("the page can be installed as an app: chromium finds nothing missing from its manifest", async () => {
  const session = await startBrowser({ folder: pageCopy() });
  try {
    const { page, context } = await openPage(session);
    await offlineCopyMade(page);
    await reload(page);
    const devtools = await context.newCDPSession(page);
    const manifest = await devtools.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
    // The test's browser profile is a private one, where chromium installs nothing.
    const errors = installabilityErrors.map((error) => error.errorId);
    assert.deepEqual(errors.filter((id) => id !== "in-incognito"), []);
  } finally {
    await session.close();
  }
});

test("the build fails rather than leave a file out of the offline copy", async () => {
  const folder = temporaryFolder();
  mkdirSync(join(folder, "sub"));
  writeFileSync(join(folder, "service-worker.js"), "precache(self.__WB_MANIFEST);\n");
  writeFileSync(join(folder, "index.html"), "<!doctype html>\n");
  writeFileSync(join(folder, "picture.png"), Buffer.alloc(100));
  writeFileSync(join(folder, "sub", "app.webmanifest"), "{}\n");
  const made = await writeOfflineCopy(folder);
  assert.equal(made.count, 4);
  const listed = readFileSync(join(folder, "service-worker.js"), "utf8");
  for (const file of ["index.html", "picture.png", "sub/app.webmanifest", "page-files.json"]) {
    assert.ok(listed.includes(`"url":"${file}"`), file);
  }
  // The same files, and the service worker, for the page's package for Moodle.
  assert.deepEqual(JSON.parse(readFileSync(join(folder, "page-files.json"), "utf8")), [
    "index.html",
    "page-files.json",
    "picture.png",
    "service-worker.js",
    "sub/app.webmanifest",
  ]);

  writeFileSync(join(folder, "service-worker.js"), "precache(self.__WB_MANIFEST);\n");
  writeFileSync(join(folder, "engine.wasm"), Buffer.alloc(3 * 1024 * 1024));
  await assert.rejects(writeOfflineCopy(folder), /engine\.wasm/);
});
