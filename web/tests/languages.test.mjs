// The page in Czech and in English: the check's findings in the browser's language as the native
// check gives them in that locale, the switch changing the findings already shown without a new
// check, no English left in Czech findings, and every text of the page from the catalogues.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  fixLabel,
  listedFindings,
  nativeCheck,
  openPage,
  repository,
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

const LANGUAGES = {
  cs: {
    browser: "cs-CZ",
    locale: "cs_CZ.UTF-8",
    place: (place) => `řádek ${place.line}, sloupec ${place.column}`,
    examples: ["První program", "Květina", "Spirála", "Hvězda"],
    draw: "Vykreslit",
    fix: fixLabel("Opravit", "smazat"),
  },
  en: {
    browser: "en-GB",
    locale: "C.UTF-8",
    place: (place) => `line ${place.line}, column ${place.column}`,
    examples: ["First program", "Flower", "Spiral", "Star"],
    draw: "Draw",
    fix: fixLabel("Fix", "delete it"),
  },
};

// A learner's red square, written as in another turtle language: its last finding ends the run
// early and has a note pointing back at the cause.
const square = "p(2)\nc(red)\nfd 100\nri(90)\nf(100px)\nrt(90)\nf(1OO)\n";

// Most kinds of finding in one program, for the words their messages use.
const mistakes = [
  "p(2) c(300,0,0) f(050) ri(9O) f(1.5) f(10cm) l(90°) f(−20)\u00a0f(10)",
  "FORWARD(10) repeat 4 [fd 10] x=50 f(x) else",
  "c(#ff0000) if(2){ f(10) } } { f(99999999999) // comment",
  "f(10]) p(0) f(900) ri(90;",
].join("\n");

// Counts the check requests the page posts to its checking worker.
function countChecks() {
  window.checksPosted = 0;
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (message, ...rest) {
    if (message?.type === "check") ++window.checksPosted;
    return post.call(this, message, ...rest);
  };
}

const listed = (page) =>
  page.$$eval("#findings li", (items) => items.map((item) => item.textContent));

async function checked(page) {
  await page.waitForSelector("#findings[data-state=checked]");
}

test("findings and notes in the browser's language, as natively in that locale", async () => {
  for (const [code, language] of Object.entries(LANGUAGES)) {
    const { page, errors } = await openPage(session, { locale: language.browser });
    assert.equal(await page.getAttribute("html", "lang"), code);
    await setProgram(page, square);
    await checked(page);
    const native = nativeCheck(square, language.locale);
    assert.ok(native.findings.some((finding) => finding.note), `${code}: no finding has a note`);
    assert.deepEqual(await listed(page), listedFindings(native, language), code);

    // The tooltip of the finding with a note shows the note under the message.
    const index = native.findings.findIndex((finding) => finding.note);
    const { message, note } = native.findings[index];
    await page.locator(".cm-lintRange-warning").nth(index).hover();
    await page.waitForSelector(".cm-tooltip-lint .finding-note");
    const shownNote = await page.textContent(".cm-tooltip-lint .finding-note");
    assert.equal(shownNote, `${language.place(note)}: ${note.message}`);
    assert.ok((await page.textContent(".cm-tooltip-lint")).startsWith(message), code);

    // Choosing the note moves the cursor to the place it speaks of.
    await page.locator("#findings li button.finding-note").first().click();
    const cursor = await page.evaluate(() => {
      const { state } = window.turtledraw.editor;
      const line = state.doc.lineAt(state.selection.main.head);
      return [line.number, state.selection.main.head - line.from + 1];
    });
    assert.deepEqual(cursor, [note.line, note.column], code);
    assert.deepEqual(errors, [], code);
  }
});

test("the switch shows the findings in hand in the other language, with no new check", async () => {
  const { page, errors } = await openPage(session, { init: countChecks });
  await setProgram(page, square);
  await checked(page);
  const checks = await page.evaluate(() => window.checksPosted);
  assert.ok(checks >= 1);
  for (const code of ["en", "cs", "en"]) {
    const language = LANGUAGES[code];
    // Read in the same task as the change: the findings are not waiting for anything.
    const shown = await page.evaluate((code) => {
      const select = document.getElementById("language");
      select.value = code;
      select.dispatchEvent(new Event("change"));
      const items = [...document.querySelectorAll("#findings li")];
      const draw = document.getElementById("draw").textContent;
      return { items: items.map((item) => item.textContent), draw };
    }, code);
    const native = nativeCheck(square, language.locale);
    assert.deepEqual(shown.items, listedFindings(native, language), code);
    assert.equal(shown.draw, language.draw);
  }
  // The tooltips too, and no check was asked for by the switches.
  const english = nativeCheck(square, LANGUAGES.en.locale).findings[0];
  await page.locator(".cm-lintRange-warning").first().hover();
  await page.waitForSelector(".cm-tooltip-lint");
  assert.ok((await page.textContent(".cm-tooltip-lint")).startsWith(english.message));
  assert.equal(await page.evaluate(() => window.checksPosted), checks);
  assert.deepEqual(errors, []);
});

// The language's own command names, which a message may list ("the commands are f, l, ri, p,
// c and if").
const COMMANDS = new Set(["ri", "if"]);

// The words of a message that are not program text: what stands in quotes, commands such as
// f(100) or ri, code points with their names (U+2212 MINUS SIGN), single letters, which name
// a command or a letter, and the hint a fix writes, which is the program's own text, are left
// out.
function words(text) {
  const prose = text
    .replace(/(Opravit|Fix): .*$/, " ")
    .replace(/'[^']*'/g, " ")
    .replace(/\b[a-z]+\([^)]*\)/gi, " ")
    .replace(/U\+[0-9A-F]{4,6}( [A-Z][A-Z-]*)*/g, " ");
  return (prose.match(/\p{L}+/gu) ?? []).filter(
    (word) => word.length > 1 && !COMMANDS.has(word),
  );
}

// Czech words that are English words too.
const SAME_IN_BOTH = new Set(["do", "on", "program", "to"]);

test("a Czech finding has no English word outside program text", async () => {
  const { page } = await openPage(session);
  await setProgram(page, mistakes);
  await checked(page);
  const english = new Set(
    listedFindings(nativeCheck(mistakes), LANGUAGES.en).flatMap(words),
  );
  english.forEach((word) => english.add(word.toLowerCase()));
  const czech = await listed(page);
  assert.ok(czech.length >= 10, `only ${czech.length} findings`);
  for (const finding of czech) {
    const left = words(finding).filter(
      (word) => english.has(word.toLowerCase()) && !SAME_IN_BOTH.has(word.toLowerCase()),
    );
    assert.deepEqual(left, [], finding);
  }
});

// Every text the page shows: text, tooltips and names for screen readers, outside the editor
// and the findings.
function pageTexts() {
  const texts = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.closest("#editor, #findings, #status, script")) continue;
    if (node.textContent.trim()) texts.push(node.textContent.trim());
  }
  for (const element of document.querySelectorAll("[title], [aria-label]")) {
    if (element.closest("#editor")) continue;
    texts.push(element.title || element.getAttribute("aria-label"));
  }
  return texts;
}

// The program's name, the page's words that are the same in Czech and in English, and the
// languages' names, each in its own words.
const UNTRANSLATED = ["turtledraw", "Program", "Stop", "BMP", "English", "čeština"];

test("every text of the page follows the language; an English browser sees English", async () => {
  const { page, errors } = await openPage(session);
  const czech = await page.evaluate(pageTexts);
  await page.selectOption("#language", "en");
  const switched = await page.evaluate(pageTexts);
  const unchanged = switched.filter((text, index) => text === czech[index]);
  assert.deepEqual([...new Set(unchanged)].sort(), [...UNTRANSLATED].sort());

  const opened = await openPage(session, { locale: "en-GB" });
  assert.deepEqual(await opened.page.evaluate(pageTexts), switched);
  assert.equal(await opened.page.textContent("label[for=move-limit]"), "Move limit:");
  assert.equal(await opened.page.textContent("#save-png"), "Save picture");
  assert.deepEqual(opened.errors, []);
  assert.deepEqual(errors, []);
});

test("the editor's own words follow the language", async () => {
  const { page, errors } = await openPage(session);
  await page.click(".cm-content");
  await page.keyboard.press("Control+f");
  await page.waitForSelector(".cm-search");
  const words = () =>
    page.evaluate(() => ({
      next: document.querySelector(".cm-search button[name=next]").textContent,
      search: document.querySelector(".cm-search input[name=search]").placeholder,
      editor: document.querySelector(".cm-content").getAttribute("aria-label"),
    }));
  assert.deepEqual(await words(), { next: "další", search: "Najít", editor: "Program" });
  await page.selectOption("#language", "en");
  // The editor is set up anew for its words: the search panel is opened again.
  await page.click(".cm-content");
  await page.keyboard.press("Control+f");
  await page.waitForSelector(".cm-search");
  assert.deepEqual(await words(), { next: "next", search: "Find", editor: "Program" });
  assert.deepEqual(errors, []);
});

test("the examples are named in the page's language", async () => {
  for (const language of Object.values(LANGUAGES)) {
    const { page } = await openPage(session, { locale: language.browser });
    const names = await page.$$eval("#examples option[value]:not([value=''])", (options) =>
      options.map((option) => option.textContent),
    );
    assert.deepEqual(names, language.examples);
  }
});

test("the switch offers English and each catalogue's language, in its own words", async () => {
  const folder = join(repository, "po");
  const catalogued = readdirSync(folder)
    .filter((file) => file.endsWith(".po"))
    .map((file) => /^"Language: ([^\\]+)\\n"$/m.exec(readFileSync(join(folder, file), "utf8"))[1]);
  const { page } = await openPage(session, { locale: "de-DE" });
  const options = await page.$$eval("#language option", (options) =>
    options.map((option) => [option.value, option.textContent]),
  );
  assert.deepEqual(options.map(([code]) => code).sort(), ["en", ...catalogued].sort());
  assert.deepEqual(Object.fromEntries(options).cs, "čeština");
  assert.deepEqual(Object.fromEntries(options).en, "English");
  // A browser whose language the page lacks gets the page as first painted: in Czech.
  assert.equal(await page.getAttribute("html", "lang"), "cs");
  assert.equal(await page.textContent("#draw"), LANGUAGES.cs.draw);
});

test("findings beyond those shown are counted in the page's language", async () => {
  // Words each of its own, since the same word again would be one finding.
  const words = Array.from({ length: 1003 }, (_, i) => `w${i}) `).join("");
  const program = `p(1) ${words}f(10)`;
  const native = { cs: nativeCheck(program, LANGUAGES.cs.locale), en: nativeCheck(program) };
  assert.equal(native.cs.findings_not_shown, 3);
  const { page } = await openPage(session);
  await setProgram(page, program);
  await checked(page);
  const said = () => page.textContent("#findings-said");
  assert.equal(await said(), "… a ještě 3 nálezy");
  await page.selectOption("#language", "en");
  assert.equal(await said(), "… and 3 more");
  assert.equal(await page.locator("#findings li").count(), native.en.findings.length);
});
