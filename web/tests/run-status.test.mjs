// The status tells what a run did: the time it took, or that nothing was drawn, why, and what to
// write; it is cleared by a change of the program and by Clear. The check follows the move limit
// as it follows the text, and the field keeps what was typed.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  drawAndWait,
  listedFindings,
  fixLabel,
  nativeCheck,
  openPage,
  setMoveLimit,
  setProgram,
  startBrowser,
} from "./support.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const CZECH = {
  place: (place) => `řádek ${place.line}, sloupec ${place.column}`,
  fix: fixLabel("Opravit", "smazat"),
};

const square = "p(1) f(100) ri(90) f(100)))";
const white = "p(3) c(255,255,255) f(100)))";
// Each from a clean picture and pen: the programs run one after another, the move limit, and
// what the status says after the last.
const RUNS = [
  [[square], "1000000", /^Hotovo za \d+ ms\.$/],
  // The same lines drawn again change no pixel, but are drawn.
  [[square, square], "1000000", /^Hotovo za \d+ ms\.$/],
  [["f(100) ri(90) f(100)))"], "1000000", /^Nic se nenakreslilo: .*Napiš p\(1\) před f\(100\)\.$/],
  [["ri(90) p(1)))"], "1000000", /^Nic se nenakreslilo: .*p\(1\)/],
  [["f(100) p(1)))"], "1000000", /^Nic se nenakreslilo: .*p\(1\)/],
  [["p(0) f(100)))"], "1000000", /^Nic se nenakreslilo: .*p\(1\)/],
  [["p(1) f(100)))"], "0", /^Nic se nenakreslilo: v poli „Počet tahů“ je 0/],
  [["p(1) f(100)))"], "sto", /^Nic se nenakreslilo: v poli „Počet tahů“ je 0/],
  [[white], "1000000", /^Nic není vidět: pero je bílé/],
  // A run starts with its pen up: the white pen carried over from the run before is not used.
  [[white, "f(100) ri(90)))"], "1000000", /^Nic se nenakreslilo: .*p\(1\)/],
];

test("a run's status says what was drawn, or why nothing was and what to write", async () => {
  const { page, errors } = await openPage(session);
  for (const [programs, limit, status] of RUNS) {
    await page.click("#clear");
    await setMoveLimit(page, limit);
    for (const program of programs) {
      await setProgram(page, program);
      await drawAndWait(page);
    }
    assert.match(await page.textContent("#status"), status, programs.join(" then "));
  }
  assert.deepEqual(errors, []);
});

test("the status is cleared by an edit, and by Clear during a run", async () => {
  const { page, errors } = await openPage(session);
  await setProgram(page, "p(1) f(100)))");
  await drawAndWait(page);
  assert.match(await page.textContent("#status"), /^Hotovo/);
  await page.click(".cm-content");
  await page.keyboard.type(" ");
  assert.equal(await page.textContent("#status"), "");

  await setProgram(page, "p(1)" + " f(1) ri(1)".repeat(2000) + ")".repeat(4001));
  await page.selectOption("#speed", "20");
  await page.click("#draw");
  await page.waitForSelector("body[data-state=running]");
  await page.click("#clear");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.textContent("#status"), "");
  assert.deepEqual(errors, []);
});

test("a change of the move limit is checked without an edit; the field keeps what was typed", async () => {
  const { page, errors } = await openPage(session);
  const program = "p(1) f(10) f(10) f(10) f(10)))))\n";
  await setProgram(page, program);
  await page.waitForSelector("#findings[data-state=checked]");
  for (const [typed, limit] of [["3", 3], ["0", 0], ["sto", 0], ["1000000", 1000000]]) {
    await setMoveLimit(page, typed);
    await page.waitForSelector("#findings[data-state=checked]");
    const shown = await page.$$eval("#findings li", (items) => items.map((item) => item.textContent));
    const native = nativeCheck(program, "cs_CZ.UTF-8", limit);
    const expected = listedFindings(native, CZECH);
    assert.deepEqual(shown, expected, typed);
    const said = expected.length ? "" : "Kontrola nic nenašla.";
    assert.equal(await page.textContent("#findings-said"), said, typed);
    assert.equal(await page.inputValue("#move-limit"), typed);
  }
  assert.deepEqual(errors, []);
});
