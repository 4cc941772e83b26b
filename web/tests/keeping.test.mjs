// The pupil's work is never lost: a share link's program is opened once and leaves the address
// bar, a program kept in the browser is replaced by a link's only when the pupil says so, a
// program of any size is kept, and the copy an older page kept in localStorage is moved over.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  editorText,
  keepNow,
  linkFragment,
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

const teachers = "p(2) c(0,0,200)\nf(100) ri(90) f(100)))))\n";
const pupils = "p(1)\nf(50) ri(120) f(50) ri(120) f(50)))))))\n";

async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
}

// Opens the page's address in another tab of the same browser profile, with the fragment.
async function openInTab(context, fragment = "") {
  const page = await context.newPage();
  await page.goto(session.url + fragment);
  await page.waitForFunction(() => window.turtledraw?.ready);
  return page;
}

test("a link's program, edited and reloaded, keeps the edits; the page opened later shows them", async () => {
  const { page, context, errors } = await openPage(session, { hash: linkFragment(teachers, 500) });
  assert.equal(await editorText(page), teachers);
  assert.equal(await page.inputValue("#move-limit"), "500");
  assert.equal(await page.evaluate(() => location.hash), "");
  // Reloaded at once, before a keystroke, the link's program is there: it was kept as opened.
  await reload(page);
  assert.equal(await editorText(page), teachers);

  const edited = `${teachers}f(30)\n`;
  await setProgram(page, edited);
  await keepNow(page);
  await reload(page);
  assert.equal(await editorText(page), edited);
  const later = await openInTab(context);
  assert.equal(await editorText(later), edited);
  assert.deepEqual(errors, []);
});

test("a kept program is replaced by a link's only when the pupil says so", async () => {
  const { page, context, errors } = await openPage(session);
  await setProgram(page, pupils);
  await keepNow(page);

  const keeping = await openInTab(context, linkFragment(teachers));
  assert.equal(await keeping.isVisible("#link-question"), true);
  assert.equal(await editorText(keeping), pupils);
  // Reloaded while it asks, the page asks again: the link is not lost.
  await reload(keeping);
  assert.equal(await keeping.isVisible("#link-question"), true);
  await keeping.click("#link-question button:has-text('Nechat můj program')");
  assert.equal(await keeping.isVisible("#link-question"), false);
  assert.equal(await editorText(keeping), pupils);
  await reload(keeping);
  assert.equal(await editorText(keeping), pupils);
  assert.equal(await keeping.isVisible("#link-question"), false);

  const opening = await openInTab(context, linkFragment(teachers, 77));
  await opening.click("#link-question button:has-text('Otevřít program z odkazu')");
  assert.equal(await editorText(opening), teachers);
  assert.equal(await opening.inputValue("#move-limit"), "77");
  assert.deepEqual(errors, []);
});

test("a link to the program the page already keeps opens without a question", async () => {
  const { page, context } = await openPage(session);
  await setProgram(page, teachers);
  await keepNow(page);
  const again = await openInTab(context, linkFragment(teachers, 300));
  assert.equal(await again.isVisible("#link-question"), false);
  assert.equal(await again.inputValue("#move-limit"), "300");
});

test("a link pasted into the address bar of the open page asks too", async () => {
  const { page, errors } = await openPage(session);
  await setProgram(page, pupils);
  await page.evaluate((fragment) => (location.hash = fragment), linkFragment(teachers));
  await page.waitForSelector("#link-question", { state: "visible" });
  assert.equal(await editorText(page), pupils);
  await page.click("#link-question button:has-text('Otevřít program z odkazu')");
  assert.equal(await editorText(page), teachers);
  await page.waitForFunction(() => location.hash === "");
  assert.deepEqual(errors, []);
});

test("a program of several megabytes is kept across a reload", async () => {
  const { page, errors } = await openPage(session);
  const line = "f(1) ri(1) ".repeat(9) + "\n";
  const big = line.repeat(Math.ceil(3_000_000 / line.length));
  await setProgram(page, big);
  await keepNow(page);
  await reload(page);
  assert.equal(await page.evaluate(() => window.turtledraw.editor.state.doc.length), big.length);
  assert.equal(await editorText(page), big);
  // Edited in the middle and at the end: the bytes of the pieces an edit left are reused.
  const edited = await page.evaluate(() => {
    const { editor } = window.turtledraw;
    const middle = editor.state.doc.line(Math.floor(editor.state.doc.lines / 2)).from;
    editor.dispatch({ changes: [{ from: middle, insert: "žába\n" }, { from: editor.state.doc.length, insert: "ri(9)" }] });
    return editor.state.doc.toString();
  });
  await keepNow(page);
  await reload(page);
  assert.equal(await editorText(page), edited);
  assert.deepEqual(errors, []);
});

test("the program an older page kept in localStorage is moved over", async () => {
  const context = await session.browser.newContext({ locale: "cs-CZ" });
  const page = await context.newPage();
  // Any file of the page's site reaches its storage before the page itself has run.
  await page.goto(`${session.url}favicon.svg`);
  await page.evaluate((text) => localStorage.setItem("turtledraw.program", text), pupils);
  await page.goto(session.url);
  await page.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await editorText(page), pupils);
  assert.equal(await page.evaluate(() => localStorage.getItem("turtledraw.program")), null);
  await reload(page);
  assert.equal(await editorText(page), pupils);
  await context.close();
});

test("a program the browser refuses to keep is said to be not kept", async () => {
  const refuse = () => {
    IDBObjectStore.prototype.put = () => {
      throw new DOMException("refused for the test", "QuotaExceededError");
    };
  };
  const { page } = await openPage(session, { init: refuse });
  await setProgram(page, pupils);
  await keepNow(page);
  assert.equal(
    await page.textContent("#status"),
    "Prohlížeč si tvůj program nemohl uložit. Stáhni si ho, ať se neztratí.",
  );
});
