// The check's findings beside the editor: the native renderer's findings at the same places,
// underlined, listed, choosing one moves the cursor there, and a hint is written in one click
// that one undo takes back.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  editorText,
  fixLabel,
  listedFindings,
  nativeCheck,
  openPage,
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

const CZECH = "cs_CZ.UTF-8";
const czech = {
  place: (place) => `řádek ${place.line}, sloupec ${place.column}`,
  fix: fixLabel("Opravit", "smazat"),
};

async function waitForFindings(page) {
  await page.waitForSelector("#findings[data-state=checked]");
}

// A letter of two UTF-8 bytes ("ř") stands before later findings on line 2, so their byte
// columns and the editor's positions differ there.
const faulty = "p(1)\nf(50) dopředu(30) f(20)\n  ri(90) kolo(3)\nf(10))))))))\n";

test("a faulty program's findings appear at the native check's lines, and choosing one moves the cursor there", async () => {
  const { page, errors } = await openPage(session);
  await setProgram(page, faulty);
  await waitForFindings(page);
  const checked = nativeCheck(faulty, CZECH);
  const expected = checked.findings;
  assert.ok(expected.length >= 2);

  const listed = await page.$$eval("#findings li", (items) => items.map((item) => item.textContent));
  assert.deepEqual(listed, listedFindings(checked, czech));
  assert.equal(await page.locator(".cm-lintRange-warning").count(), expected.length);

  // Each entry puts the cursor at the start of its span, in the editor's own positions.
  for (const [index, finding] of expected.entries()) {
    await page.locator("#findings li button.finding").nth(index).click();
    const cursor = await page.evaluate(() => {
      const { state } = window.turtledraw.editor;
      const head = state.selection.main.head;
      const line = state.doc.lineAt(head);
      return { line: line.number, text: state.doc.sliceString(head, line.to) };
    });
    const lineText = faulty.split("\n")[finding.line - 1];
    const fromBytes = Buffer.from(lineText).subarray(finding.column - 1).toString();
    assert.deepEqual(cursor, { line: finding.line, text: fromBytes });
    assert.ok(await page.evaluate(() => window.turtledraw.editor.hasFocus));
  }

  // The message shows on hovering over the underline, the note under it.
  await page.locator(".cm-lintRange-warning").first().hover();
  await page.waitForSelector(".cm-tooltip-lint");
  const tooltip = await page.textContent(".cm-tooltip-lint");
  assert.ok(tooltip.startsWith(expected[0].message), tooltip);
  assert.deepEqual(errors, []);
});

test("a clean program has no findings, and an edit brings them back", async () => {
  const { page } = await openPage(session);
  await setProgram(page, "p(1) f(10)");
  await waitForFindings(page);
  // A sentence under the list, not a numbered item of it.
  assert.equal(await page.locator("#findings li").count(), 0);
  assert.equal(await page.textContent("#findings-said"), "Kontrola nic nenašla.");
  assert.ok(await page.isVisible("#findings-said"));
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  await page.keyboard.type(" xyz");
  // The findings of the finished word, once typing has stopped.
  const [unknown] = nativeCheck("p(1) f(10) xyz", CZECH).findings;
  await page.waitForFunction(
    (message) => document.getElementById("findings").textContent.includes(message),
    unknown.message,
  );
  assert.equal(await page.locator(".cm-lintRange-warning").count(), 1);
});


// The program with the finding's span replaced by its hint; its columns count bytes.
function withHint(text, finding) {
  const lines = text.split("\n");
  const line = Buffer.from(lines[finding.line - 1]);
  lines[finding.line - 1] = [
    line.subarray(0, finding.column - 1).toString(),
    finding.hint,
    line.subarray(finding.end_column).toString(),
  ].join("");
  return lines.join("\n");
}

// The one finding of the program, with its hint, as the native check gives it.
function hinted(program) {
  const [finding, ...others] = nativeCheck(program).findings;
  assert.deepEqual(others, []);
  assert.notEqual(finding.hint, null);
  return finding;
}

// Fixes the program's one finding by clicking press, then undoes with Ctrl+Z.
async function fixAndUndo(page, program, press) {
  await setProgram(page, program);
  await waitForFindings(page);
  await press();
  assert.equal(await editorText(page), withHint(program, hinted(program)));
  await page.keyboard.press("Control+z");
  assert.equal(await editorText(page), program);
}

// 'rt' is another turtle language's word: the hint writes ri(90) over rt(90).
const turnRight = "p(1)\nrt(90)\nf(10))";

test("a hint is written by Fix, labelled with the hint in the page's language, and undone at once", async () => {
  const { page, errors } = await openPage(session);
  assert.equal(hinted(turnRight).hint, "ri(90)");
  await setProgram(page, turnRight);
  await waitForFindings(page);
  const fixButton = page.locator("#findings li button.finding-fix");
  assert.equal(await fixButton.textContent(), "Opravit: ri(90)");
  await page.locator(".cm-lintRange-warning").hover();
  assert.equal(await page.textContent(".cm-tooltip-lint .cm-diagnosticAction"), "Opravit: ri(90)");

  await page.selectOption("#language", "en");
  assert.equal(await fixButton.textContent(), "Fix: ri(90)");
  await page.mouse.move(0, 0);
  await page.locator(".cm-lintRange-warning").hover();
  assert.equal(await page.textContent(".cm-tooltip-lint .cm-diagnosticAction"), "Fix: ri(90)");

  await fixAndUndo(page, turnRight, () => fixButton.click());
  // The same from the tooltip, on the findings of the check after the undo.
  await fixAndUndo(page, turnRight, async () => {
    await page.locator(".cm-lintRange-warning").hover();
    await page.click(".cm-tooltip-lint .cm-diagnosticAction");
  });
  assert.deepEqual(errors, []);
});

test("a slip made at several places is one finding whose fix mends every place, undone at once", async () => {
  const { page, errors } = await openPage(session);
  const degrees = "p(2)\nf(100)\nri(144\u00B0)\nf(100)\nri(144\u00B0)\nf(100)\nri(144\u00B0)\nf(100)\n";
  const [finding, ...others] = nativeCheck(degrees).findings;
  assert.deepEqual(others, []);
  assert.equal(finding.places.length, 3);
  await setProgram(page, degrees);
  await waitForFindings(page);
  assert.equal(await page.locator("#findings li").count(), 1);
  assert.equal(
    await page.textContent("#findings li .finding-repeats"),
    nativeCheck(degrees, CZECH).findings[0].repeats.message,
  );
  await page.click("#findings button.finding-fix");
  assert.equal(await editorText(page), degrees.replaceAll("\u00B0", ""));
  await page.keyboard.press("Control+z");
  assert.equal(await editorText(page), degrees);
  assert.deepEqual(errors, []);
});

test("an empty hint deletes its span, and typing after a fix is undone on its own", async () => {
  const { page, errors } = await openPage(session);
  const unit = "p(1) f(10px))";
  assert.equal(hinted(unit).hint, "");
  await fixAndUndo(page, unit, () => page.click("#findings button.finding-fix"));

  await page.waitForSelector("#findings[data-state=checked]");
  await page.click("#findings button.finding-fix");
  await page.keyboard.type("0");
  await page.keyboard.press("Control+z");
  assert.equal(await editorText(page), withHint(unit, hinted(unit)));
  await page.keyboard.press("Control+z");
  assert.equal(await editorText(page), unit);
  assert.deepEqual(errors, []);
});
