// Step mode, and the page used by keyboard alone.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import {
  differingPixels,
  nativePixels,
  openPage,
  pagePixels,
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

test("after three steps the turtle stands where three words take it and the fourth is marked", async () => {
  const { page, errors } = await openPage(session);
  await setProgram(page, "p(1) f(50)\n  ri(90) f(30)))))\n");
  for (let i = 0; i < 3; ++i) {
    await page.click("#step");
    await page.waitForSelector("body[data-state=idle]");
  }
  assert.equal(await page.getAttribute("#turtle", "data-turtle"), "0,-50,0");
  assert.equal(await page.textContent(".step-word"), "f");
  const marked = await page.evaluate(() => {
    const { state } = window.turtledraw.editor;
    const line = state.doc.lineAt(state.selection.main.head);
    return [line.number, state.selection.main.head - line.from];
  });
  assert.deepEqual(marked, [2, 9]);
  assert.match(await page.textContent("#status"), /Krok 3: další slovo je na řádku 2/);
  // The picture is what the first three words draw.
  const expected = nativePixels([Buffer.from("p(1) f(50)))")]);
  assert.equal(differingPixels(await pagePixels(page), expected), 0);

  // To the cursor's line: the program's end, as it lies on the last line.
  await page.evaluate(() => {
    const { editor } = window.turtledraw;
    editor.dispatch({ selection: { anchor: editor.state.doc.length } });
  });
  await page.click("#step-to-cursor");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.getAttribute("#turtle", "data-turtle"), "30,-50,0");
  assert.match(await page.textContent("#status"), /program skončil/);

  await page.click("#step-end");
  assert.equal(await page.getAttribute("#turtle", "data-turtle"), null);
  assert.equal(await page.locator(".step-word").count(), 0);
  assert.deepEqual(errors, []);
});

// Presses Tab until the element the test asks for has the focus.
async function tabTo(page, isTarget) {
  for (let i = 0; i < 40; ++i) {
    if (await page.evaluate(isTarget)) return;
    await page.keyboard.press("Tab");
  }
  assert.fail("the element cannot be reached with Tab");
}

test("by keyboard alone: into the editor, a program typed and drawn, out with Tab, the PNG saved", async () => {
  const { page, errors } = await openPage(session);
  await tabTo(page, () => document.activeElement?.classList.contains("cm-content"));
  await page.keyboard.press("Control+a");
  await page.keyboard.type("p(4) c(0,0,200) f(120) ri(120) f(120))))))");
  await page.keyboard.press("Control+Enter");
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Hotovo"));
  // Tab leaves the editor: it is not taken for indenting.
  await tabTo(page, () => document.activeElement?.id === "save-png");
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.notEqual(outline, "none");
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
  assert.ok(readFileSync(await download.path()).subarray(1, 4).equals(Buffer.from("PNG")));
  const expected = nativePixels([Buffer.from("p(4) c(0,0,200) f(120) ri(120) f(120))))))")]);
  assert.equal(differingPixels(await pagePixels(page), expected), 0);
  assert.deepEqual(errors, []);
});

test("the editor numbers its lines, closes no bracket on its own, undoes and searches", async () => {
  const { page, errors } = await openPage(session);
  const text = () => page.evaluate(() => window.turtledraw.editor.state.doc.toString());
  await setProgram(page, "f(10)\n");
  assert.equal(await page.textContent(".cm-lineNumbers .cm-gutterElement:not([style*='hidden'])"), "1");
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  // Every ')' counts in this language: one the learner did not type would change the program.
  await page.keyboard.type("ri(");
  assert.equal(await text(), "f(10)\nri(");
  await page.keyboard.press("Control+z");
  assert.equal(await text(), "f(10)\n");
  await page.keyboard.press("Control+f");
  await page.waitForSelector(".cm-search input[name=search]");
  assert.deepEqual(errors, []);
});

test("the browser's language chooses the texts, the switch changes them and is kept across a reload", async () => {
  const { page } = await openPage(session, { locale: "en-US" });
  assert.equal(await page.textContent("#draw"), "Draw");
  assert.equal(await page.getAttribute("html", "lang"), "en");
  await page.selectOption("#language", "cs");
  assert.equal(await page.textContent("#draw"), "Vykreslit");
  // The page's own labels, in proper Czech: not the window's.
  assert.equal(await page.textContent("label[for=move-limit]"), "Počet tahů:");
  assert.equal(await page.textContent("#save-png"), "Uložit obrázek");
  assert.equal(await page.textContent("#clear"), "Vymazat");
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await page.textContent("#draw"), "Vykreslit");
  assert.equal(await page.inputValue("#language"), "cs");
});

// A run that goes on until it is stopped: a thousand moves at about 20 a second.
async function startLongRun(page, start) {
  await setProgram(page, "p(1)" + " f(1) ri(1)".repeat(1000) + ")".repeat(2001));
  await page.selectOption("#speed", "20");
  await start();
  await page.waitForSelector("body[data-state=running]");
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id);

test("Vykreslit pressed from the keyboard hands the focus to Stop and gets it back; Escape stops", async () => {
  const { page, errors } = await openPage(session);
  await startLongRun(page, async () => {
    await page.focus("#draw");
    await page.keyboard.press("Enter");
  });
  assert.equal(await focusedId(page), "stop");
  await page.keyboard.press("Escape");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.textContent("#status"), "Zastaveno.");
  assert.equal(await focusedId(page), "draw");

  // Stop pressed from the keyboard: the focus goes back to Vykreslit too.
  await page.keyboard.press("Enter");
  await page.waitForSelector("body[data-state=running]");
  await page.keyboard.press("Enter");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await focusedId(page), "draw");
  assert.deepEqual(errors, []);
});

test("Escape first closes the editor's search, then stops the run", async () => {
  const { page, errors } = await openPage(session);
  await startLongRun(page, async () => {
    await page.click(".cm-content");
    await page.keyboard.press("Control+Enter");
  });
  await page.keyboard.press("Control+f");
  await page.waitForSelector(".cm-search");
  await page.keyboard.press("Escape");
  await page.waitForSelector(".cm-search", { state: "detached" });
  assert.equal(await page.getAttribute("body", "data-state"), "running");
  await page.keyboard.press("Escape");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.textContent("#status"), "Zastaveno.");
  assert.deepEqual(errors, []);
});

test("on a phone-sized screen the page fits its width and the picture is scaled down smoothly", async () => {
  const { page, errors } = await openPage(session, { viewport: { width: 390, height: 844 } });
  const layout = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    picture: document.getElementById("picture").getBoundingClientRect().width,
    pixelated: document.querySelector(".frame").classList.contains("pixelated"),
  }));
  assert.ok(layout.scroll <= 390, `the page is ${layout.scroll} pixels wide`);
  assert.ok(layout.picture < 390);
  assert.equal(layout.pixelated, false);
  assert.deepEqual(errors, []);
});
