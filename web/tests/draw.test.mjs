// Drawing on the page: the same pixels as the native renderer, runs over one another, Stop and
// Clear, and a page that keeps answering while a worker draws.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  bigProgram,
  differingPixels,
  drawAndWait,
  example,
  nativePixels,
  openFile,
  openPage,
  pagePixels,
  setMoveLimit,
  setProgram,
  startBrowser,
} from "./support.mjs";

let session;
let walk;
before(async () => {
  session = await startBrowser();
  walk = bigProgram("walk");
});
after(async () => {
  await session.close();
});

function assertSamePixels(actual, expected, what) {
  assert.equal(actual.length, expected.length);
  const differing = differingPixels(actual, expected);
  assert.equal(differing, 0, `${what}: ${differing} pixels differ from the native renderer's`);
}

test("each example draws the native renderer's pixels", async () => {
  const { page, errors } = await openPage(session);
  for (const name of ["soubor", "flower", "spiral", "star"]) {
    await page.click("#clear");
    await page.selectOption("#examples", name);
    await drawAndWait(page);
    assertSamePixels(await pagePixels(page), nativePixels([example(name)]), name);
  }
  assert.deepEqual(errors, []);
});

test("two runs draw over one another, pen width and colour carried over", async () => {
  // The second program sets no pen width or colour: it draws with the first one's.
  const first = "p(5) c(200,30,30) f(100) ri(90) f(50))))))";
  const second = "ri(45) p(1) f(120) p(9) l(30) f(80)))))))";
  const { page } = await openPage(session);
  await setProgram(page, first);
  await drawAndWait(page);
  await setProgram(page, second);
  await drawAndWait(page);
  assertSamePixels(
    await pagePixels(page),
    nativePixels([Buffer.from(first), Buffer.from(second)]),
    "two runs",
  );
});

test("the move limit counts as the native renderer's", async () => {
  const { page } = await openPage(session);
  await page.selectOption("#examples", "flower");
  await setMoveLimit(page, 77);
  await drawAndWait(page);
  assertSamePixels(await pagePixels(page), nativePixels([example("flower")], 77), "77 moves");
});

test("Stop ends a million-move run; the page answers while it draws; the next run starts from the frame shown", async () => {
  const { page, errors } = await openPage(session);
  await openFile(page, walk);
  const before = await page.evaluate(() => window.turtledraw.lastPictureShown);
  await page.click("#draw");
  await page.waitForSelector("body[data-state=running]");
  // The first frame: the worker has read the program and begun to draw.
  await page.waitForFunction((before) => window.turtledraw.lastPictureShown > before, before, {
    timeout: 60_000,
  });
  // The page's own timer, ticking while one worker draws and the other may still be checking
  // the same million lines: no gap may pass 100 ms.
  const gaps = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const ticks = [];
        const ticker = setInterval(() => ticks.push(performance.now()), 10);
        setTimeout(() => {
          clearInterval(ticker);
          resolve(ticks.slice(1).map((tick, i) => tick - ticks[i]));
        }, 800);
      }),
  );
  assert.ok(gaps.length > 20, `only ${gaps.length} timer ticks`);
  assert.ok(Math.max(...gaps) <= 100, `the page's thread was held for ${Math.max(...gaps)} ms`);
  // On a quiet machine the walk may end within those 800 ms: Stop is tried on a second run
  // over it, at about 2,000 moves a second, which lasts long enough whatever the machine.
  await page.waitForSelector("body[data-state=idle]", { timeout: 60_000 });
  await page.selectOption("#speed", "2000");
  const shown = await page.evaluate(() => window.turtledraw.lastPictureShown);
  await page.click("#draw");
  await page.waitForFunction((shown) => window.turtledraw.lastPictureShown > shown, shown, {
    timeout: 60_000,
  });
  assert.equal(await page.getAttribute("body", "data-state"), "running");
  await page.click("#stop");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.textContent("#status"), "Zastaveno.");
  await page.selectOption("#speed", "0");

  // The picture stays as the last frame shown, partly drawn.
  const stopped = await pagePixels(page);
  assert.notEqual(differingPixels(stopped, Buffer.alloc(stopped.length, 255)), 0);

  // The new worker starts from that picture and pen: a short run adds to it.
  await setProgram(page, "p(1) f(10)))");
  await drawAndWait(page);
  // The line runs up from the centre (350, 350) in the pen colour of the frame shown last:
  // the walk changes colour every 1000 moves and never draws black, so that colour is one
  // the stopped picture holds, and not black. Nothing changes off the line.
  const after = await pagePixels(page);
  const at = (pixels, x, y) => pixels.readUInt32BE((y * 700 + x) * 4);
  const colour = at(after, 350, 345);
  for (let y = 341; y <= 349; ++y) assert.equal(at(after, 350, y), colour);
  assert.notEqual(colour, 0x000000ff);
  const stoppedColours = new Set();
  for (let i = 0; i < stopped.length; i += 4) stoppedColours.add(stopped.readUInt32BE(i));
  assert.ok(stoppedColours.has(colour));
  for (let y = 0; y < 700; ++y) {
    for (let x = 0; x < 700; ++x) {
      if (at(after, x, y) !== at(stopped, x, y)) {
        assert.ok(x === 350 && y >= 339 && y <= 351, `pixel (${x}, ${y}) changed off the line`);
      }
    }
  }
  assert.deepEqual(errors, []);
});

test("Clear during a run stops it, whitens the picture and resets the pen", async () => {
  const { page } = await openPage(session);
  await openFile(page, walk);
  // About 2,000 moves a second, so the run is surely still drawing when Clear is pressed.
  await page.selectOption("#speed", "2000");
  await page.click("#draw");
  await page.waitForSelector("body[data-state=running]");
  await page.waitForTimeout(300);
  assert.equal(await page.getAttribute("body", "data-state"), "running");
  await page.click("#clear");
  await page.waitForSelector("body[data-state=idle]");
  const white = Buffer.alloc(700 * 700 * 4, 255);
  assert.equal(differingPixels(await pagePixels(page), white), 0);

  // The pen is back to solid, width 0, black: a program that only turns the pen on draws black
  // one-pixel lines, as the native renderer's first run does.
  const program = "p(1) f(100) ri(90) f(100))))))";
  await page.selectOption("#speed", "0");
  await setProgram(page, "p(7) c(0,0,255) f(5)))");
  await drawAndWait(page);
  await page.click("#clear");
  await setProgram(page, program);
  await drawAndWait(page);
  assertSamePixels(await pagePixels(page), nativePixels([Buffer.from(program)]), "after Clear");
});

test("a page whose engine or worker cannot be loaded says so for a run, a BMP and the check, and waits for nothing", async () => {
  const failure = /Kreslicí jádro stránky se nepodařilo načíst/;
  for (const missing of ["turtle-engine.wasm", "draw-worker.js", "check-worker.js"]) {
    const context = await session.browser.newContext({ locale: "cs-CZ" });
    const page = await context.newPage();
    await page.route(`**/${missing}`, (route) => route.abort());
    await page.goto(session.url);
    await page.waitForFunction(() => window.turtledraw?.ready);
    await page.waitForSelector("#findings[data-state=checked]");
    assert.match(await page.textContent("#findings"), failure, missing);
    await page.click("#draw");
    await page.waitForSelector("body[data-state=idle]");
    const status = await page.textContent("#status");
    if (missing === "check-worker.js") assert.match(status, /^Hotovo/, missing);
    else {
      assert.match(status, failure, missing);
      await page.click("#clear");
      await page.click("#save-bmp");
      await page.waitForFunction(() => document.getElementById("status").textContent.includes("nepodařilo"));
    }
    await context.close();
  }
});
