// The page at a school Chromebook's size (what its browser's bars leave of 1366 × 768), a
// tablet's and a phone's, the last two by touch: the picture is in view after a run and after a
// step, the picture and the first findings fit a Chromebook's screen without scrolling, the count
// of findings stands beside the editor when their list is out of view, and touch targets are at
// least 44 px tall. With a task open, its instruction is in view, and after a run the verdict and
// the picture (side by side, all three).
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openPage, setProgram, startBrowser } from "./support.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const SCREENS = [
  { name: "Chromebook", viewport: { width: 1366, height: 657 }, touch: false },
  { name: "tablet", viewport: { width: 768, height: 1024 }, touch: true },
  { name: "phone", viewport: { width: 360, height: 740 }, touch: true },
];

// Two findings, on lines 2 and 4.
const faulty = "p(1) c(0,0,200)\nrt(90)\nf(100)\nfd 100\nf(100) ri(90) f(100)))))))))\n";

function box(page, selector) {
  return page.evaluate((selector) => {
    const { top, bottom, left, right } = document.querySelector(selector).getBoundingClientRect();
    return { top, bottom, left, right, width: innerWidth, height: innerHeight };
  }, selector);
}

// Within the viewport, give or take the fraction of a pixel that scaling leaves.
function assertInView(place, what) {
  const inside =
    place.top > -1 && place.left > -1 && place.bottom < place.height + 1 && place.right < place.width + 1;
  assert.ok(inside, `${what}: ${JSON.stringify(place)}`);
}

// The page scrolls with the next display frame after a run's end: two frames on, it has.
const afterScrolling = (page) =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

async function waitForFindings(page) {
  await page.waitForSelector("#findings[data-state=checked]");
}

for (const { name, viewport, touch } of SCREENS) {
  test(`${name}: the picture is in view after Vykreslit and after Krok`, async () => {
    const { page, errors } = await openPage(session, { viewport, touch });
    await setProgram(page, faulty);
    await waitForFindings(page);
    await page.click("#draw");
    await page.waitForSelector("body[data-state=idle]");
    await afterScrolling(page);
    assertInView(await box(page, ".frame"), `${name}, drawn`);

    await page.evaluate(() => scrollTo(0, 0));
    await page.click("#step");
    await page.waitForSelector("body[data-state=idle]");
    await afterScrolling(page);
    assertInView(await box(page, ".frame"), `${name}, a step`);
    assert.deepEqual(errors, []);
  });
}

test("Chromebook: the picture and the first findings fit the screen beside the editor", async () => {
  const { page } = await openPage(session, { viewport: SCREENS[0].viewport });
  await setProgram(page, faulty);
  await waitForFindings(page);
  assert.equal(await page.evaluate(() => scrollY), 0);
  assertInView(await box(page, ".frame"), "the picture");
  assertInView(await box(page, "#findings li:first-child"), "the first finding");
  const second = await box(page, "#findings li:nth-child(2)");
  assert.ok(second.top < second.height - 20, `the second finding begins in view: ${second.top}`);
  const editor = await box(page, "#editor");
  const frame = await box(page, ".frame");
  assert.ok(editor.right <= frame.left, "the editor stands beside the picture");
  assert.equal(await page.isVisible("#findings-count"), false);
});

test("phone: while the findings are out of view, their count stands beside the editor", async () => {
  const { page } = await openPage(session, { viewport: SCREENS[2].viewport, touch: true });
  await setProgram(page, faulty);
  await waitForFindings(page);
  await page.waitForSelector("#findings-count", { state: "visible" });
  assert.equal(await page.textContent("#findings-count"), "3 nálezy");
  await page.click("#findings-count");
  await page.waitForSelector("#findings-count", { state: "hidden" });
  assertInView(await box(page, "#findings li:first-child"), "the first finding");
});

// The controls in view less than 44 px tall, by their ids or texts.
const shortControls = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("button, select, input")]
      .filter((control) => control.getClientRects().length > 0)
      .map((control) => [control.id || control.textContent, control.getBoundingClientRect().height])
      .filter(([, height]) => height < 44),
  );

for (const { name, viewport } of SCREENS.filter((screen) => screen.touch)) {
  test(`${name}: every control is at least 44 px tall`, async () => {
    const { page } = await openPage(session, { viewport, touch: true });
    await setProgram(page, faulty);
    await waitForFindings(page);
    assert.deepEqual(await shortControls(page), []);
  });
}

for (const { name, viewport, touch } of [SCREENS[0], SCREENS[2]]) {
  test(`${name}: a task's instruction is in view, and after a run its verdict and the picture`, async () => {
    const { page, errors } = await openPage(session, { viewport, touch });
    await page.selectOption("#tasks", "house");
    await page.waitForSelector("#task:not([hidden])");
    assertInView(await box(page, "#task-instruction"), `${name}, the instruction`);
    await setProgram(page, "p(2) f(100) ri(90) f(100)");
    await page.click("#draw");
    await page.waitForSelector("#verdict:not([hidden])");
    await afterScrolling(page);
    assertInView(await box(page, "#verdict"), `${name}, the verdict`);
    assertInView(await box(page, ".frame"), `${name}, the picture`);
    // Side by side, all three at once.
    if (!touch) assertInView(await box(page, "#task-instruction"), `${name}, the instruction`);
    else assert.deepEqual(await shortControls(page), []);
    assert.deepEqual(errors, []);
  });
}
