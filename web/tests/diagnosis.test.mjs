// A task's verdict on a picture that does not match, in chromium: what is wrong, said in the
// page's language in a short main sentence, the command it speaks of marked in the editor (its
// line highlighted; a click on the verdict moves the cursor there), and where there is a hint,
// the fix that writes it, every place at once, as one step of undo.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { drawAndWait, editorText, openPage, setProgram, startBrowser } from "./support.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const square = (side, turn = "ri") =>
  ["p(2)", ...Array.from({ length: 4 }, () => [`f(${side})`, `${turn}(90)`]).flat()].join("\n");
const house = (roofTurn) =>
  [
    "p(2)",
    ...Array.from({ length: 4 }, () => ["f(100)", "ri(90)"]).flat(),
    "f(100)",
    `ri(${roofTurn})`,
    "f(100)",
    "ri(120)",
    "f(100)",
  ].join("\n");
const colouredSquare = (first) =>
  [
    "p(3)",
    first,
    "f(120)",
    "ri(90)",
    "c(0,128,0)",
    "f(120)",
    "ri(90)",
    "c(0,0,255)",
    "f(120)",
    "ri(90)",
    "c(0,0,0)",
    "f(120)",
    "ri(90)",
  ].join("\n");

// One wrong attempt of each kind on a built-in task, one command to a line: the kind of its
// diagnosis, the line of the command it marks (none: 0) and of the turn before it that its note
// speaks of (none: 0).
const ATTEMPTS = [
  ["square", "p(2)\nf(100)\nri(90)\nf(100)", "unfinished", 4, 0],
  // The pen never put down: the first move that would have drawn.
  ["square", "f(100)\nri(90)\nf(100)\nri(90)\nf(100)", "nothing-drawn", 1, 0],
  ["square", square(100, "l"), "mirrored", 3, 0],
  ["square", square(90), "scaled", 2, 0],
  ["square", `ri(90)\n${square(100)}`, "turned", 1, 0],
  ["square", `ri(90)\nf(20)\nl(90)\n${square(100)}`, "shifted", 2, 0],
  ["square", `${square(100)}\nl(45)\nf(60)`, "extra", 11, 0],
  ["house", house(45), "leaves-target", 12, 11],
  ["coloured-square", colouredSquare("c(0,0,255)"), "colour", 2, 0],
];

async function openTask(page, id) {
  await page.selectOption("#tasks", id);
  await page.waitForSelector("body[data-task=open]");
}

// Draws the program from a cleared picture and waits for its verdict.
async function judged(page, program) {
  await page.click("#clear");
  await setProgram(page, program);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
}

const verdictShown = (page) =>
  page.$eval("#verdict", (verdict) => ({
    kind: verdict.dataset.kind,
    line: Number(verdict.dataset.line ?? 0),
    turnLine: Number(verdict.dataset.turnLine ?? 0),
    message: verdict.querySelector(".verdict-message")?.textContent ?? "",
    note: verdict.querySelector(".verdict-note")?.textContent ?? null,
    fix: verdict.querySelector(".verdict-fix")?.textContent ?? null,
    marked: [...document.querySelectorAll("#editor .verdict-line")].map((line) => line.textContent),
  }));

const cursorLine = (page) =>
  page.evaluate(() => {
    const { state } = window.turtledraw.editor;
    return state.doc.lineAt(state.selection.main.head).number;
  });

const words = (text) => text.split(/\s+/).filter(Boolean).length;

test("each kind of mistake: its verdict in a short sentence, its command's line marked, a click moves the cursor there", async () => {
  const { page, errors } = await openPage(session);
  for (const [task, program, kind, line, turnLine] of ATTEMPTS) {
    const what = `${task}: ${program.replace(/\n/g, " ")}`;
    await openTask(page, task);
    await judged(page, program);
    const shown = await verdictShown(page);
    assert.equal(shown.kind, kind, what);
    assert.equal(shown.line, line, `${what}: the line`);
    assert.equal(shown.turnLine, turnLine, `${what}: the turn's line`);
    assert.ok(shown.message.length > 0 && words(shown.message) <= 15, `${what}: ${shown.message}`);
    assert.ok(!shown.message.startsWith("Hotovo"), what);
    assert.deepEqual(shown.marked, line ? [program.split("\n")[line - 1]] : [], `${what}: marked`);
    assert.equal(await page.isVisible("#difference"), true, `${what}: the overlay stays`);
    if (line) {
      await page.click("#verdict .verdict-message");
      assert.equal(await cursorLine(page), line, `${what}: the cursor`);
      assert.ok(await page.evaluate(() => window.turtledraw.editor.hasFocus), what);
    }
    if (turnLine) {
      await page.click("#verdict .verdict-note");
      assert.equal(await cursorLine(page), turnLine, `${what}: the cursor at the turn`);
    }
  }
  assert.deepEqual(errors, []);
});

test("the verdict follows the page's language; an edit takes it and its mark away", async () => {
  const { page, errors } = await openPage(session);
  await openTask(page, "square");
  await judged(page, square(100, "l"));
  const czech = await verdictShown(page);
  await page.selectOption("#language", "en");
  const english = await verdictShown(page);
  assert.equal(english.kind, "mirrored");
  assert.notEqual(english.message, czech.message);
  assert.match(english.message, /^[\x20-\x7e]+$/, "English words");
  assert.match(english.fix ?? "", /^Fix: /);
  await page.selectOption("#language", "cs");
  assert.deepEqual(await verdictShown(page), czech);

  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  await page.keyboard.type(" ");
  assert.equal(await page.isVisible("#verdict"), false);
  assert.equal(await page.locator("#editor .verdict-line").count(), 0);
  assert.deepEqual(errors, []);
});

// The fix of a picture drawn too small or mirrored rewrites every move or every turn, and that
// of one shifted leaves out the move made before the pen went down: drawn again, the picture
// matches; one undo gives the program back.
const FIXES = [
  [
    "scaled",
    square(90),
    "Tvůj obrázek je o 10 % menší: místo f(90) napiš f(100).",
    "Opravit: f(100)",
    square(100),
  ],
  [
    "mirrored",
    square(100, "l"),
    "Obrázek je zrcadlově obrácený: kde se otáčíš doleva, otoč se doprava.",
    "Opravit: ri(90)",
    square(100),
  ],
  [
    "shifted",
    `ri(90)\nf(20)\nl(90)\n${square(100)}`,
    "Tvůj obrázek je o 20 px víc vpravo, než má být.",
    "Opravit: smazat",
    `ri(90)\nl(90)\n${square(100)}`,
  ],
];

test("the fix writes the diagnosis' hint at every place, and the picture then matches; Ctrl+Z undoes it in one step", async () => {
  const { page, errors } = await openPage(session);
  await openTask(page, "square");
  for (const [kind, program, message, label, fixed] of FIXES) {
    await judged(page, program);
    const shown = await verdictShown(page);
    assert.equal(shown.kind, kind);
    assert.equal(shown.message, message, kind);
    assert.equal(shown.fix, label, kind);
    await page.click("#verdict .verdict-fix");
    assert.equal(await editorText(page), fixed, kind);
    assert.equal(await page.isVisible("#verdict"), false, `${kind}: the verdict goes with the change`);
    await page.click("#clear");
    await drawAndWait(page);
    await page.waitForSelector("#verdict:not([hidden])");
    assert.equal(await page.textContent("#verdict"), "Hotovo, obrázek sedí!", kind);
    await page.click(".cm-content");
    await page.keyboard.press("Control+z");
    assert.equal(await editorText(page), program, `${kind}: one undo`);
  }
  assert.deepEqual(errors, []);
});
