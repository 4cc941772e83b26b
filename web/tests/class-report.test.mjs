// The class's page that turtle-render --compare --report writes, opened in chromium as a teacher
// opens the file: every thumbnail loads from the page itself, nothing is fetched, and the
// pictures that need help come first.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { repository, startBrowser, turtleRender } from "./support.mjs";

const sources = [
  "tasks/06-house.txt",
  "bench/pupils/01-fd-rt.txt",
  "bench/pupils/05-task-above.txt",
  "bench/pupils/50-if-loop.txt",
  "examples/star.txt",
].map((name) => join(repository, name));

let session;
let folder;
before(async () => {
  // The report needs no page of ours: the browser's server has only the report's folder.
  folder = mkdtempSync(join(tmpdir(), "class-report-"));
  session = await startBrowser({ folder });
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs turtle-render; --compare exits 1 when a source does not match, which is expected here.
function render(args, env = {}) {
  try {
    execFileSync(turtleRender(), args, { env: { ...process.env, ...env }, stdio: "pipe" });
  } catch (error) {
    if (error.status !== 1) throw error;
  }
}

for (const [language, env, matches] of [
  ["en", { LANG: "C.UTF-8", LANGUAGE: "" }, "the picture matches"],
  ["cs", { LANG: "cs_CZ.UTF-8", LANGUAGE: "" }, "obrázek sedí"],
]) {
  test(`the class's page in ${language}: every thumbnail loads and those needing help come first`, async () => {
    const task = join(folder, "house.task");
    const report = join(folder, `class-${language}.html`);
    render(["--make-task", "-o", task, join(repository, "tasks/06-house.txt")]);
    render(["--compare", task, "--report", report, ...sources], env);

    const context = await session.browser.newContext();
    const page = await context.newPage();
    const errors = [];
    const fetched = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    page.on("request", (request) => {
      if (!request.url().startsWith("data:") && !request.url().startsWith("file:")) {
        fetched.push(request.url());
      }
    });
    await page.goto(`file://${report}`);
    await page.waitForLoadState("load");

    const images = await page.$$eval("img", (all) =>
      all.map((image) => ({ loaded: image.complete, width: image.naturalWidth })),
    );
    assert.equal(images.length, 2 * sources.length, "a picture and a difference for each source");
    for (const [index, image] of images.entries()) {
      assert.ok(image.loaded && image.width > 0, `thumbnail ${index} did not load`);
    }

    const items = await page.$$eval("li", (all) =>
      all.map((item) => ({ kind: item.className, text: item.textContent })),
    );
    assert.equal(items.length, sources.length);
    const firstMatch = items.findIndex((item) => item.kind === "matches");
    assert.ok(firstMatch > 0, "the sources that differ come before those that match");
    assert.ok(items.slice(firstMatch).every((item) => item.kind === "matches"));
    assert.ok(items[firstMatch].text.includes(matches), items[firstMatch].text);
    assert.equal(await page.getAttribute("html", "lang"), language);

    assert.deepEqual(fetched, [], "the page fetches nothing");
    assert.deepEqual(errors, []);
    await context.close();
  });
}
