// The class view's downloads in chromium, each file read back as the program it is for reads it:
// the results table by Python's csv module (its byte-order mark, the separator of its language,
// its rows as the cards show them); Moodle's grading worksheet, of Moodle's own form, filled in
// with its English headers, and with Czech ones once the teacher has picked the four columns;
// the feedback ZIP by Python's zipfile (a folder per pupil, Moodle's own where the pupil has one,
// no hidden names, the picture with its difference and the page). The classes come as files
// chosen and as Moodle ZIPs dropped onto the view, whose participant numbers and folders the
// files carry. The buttons are disabled until the class is judged, and the page fetches nothing
// to make the files.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { dropFile, openPage, startBrowser } from "./support.mjs";
import { zipBytes } from "./zip-bytes.mjs";

// Against the built-in house: a match, a house turned by 45 degrees, the walls alone, and slips
// from another turtle language, which the check finds.
const PROGRAMS = {
  "anna.txt":
    "p(2) f(100) ri(30) f(100) ri(120) f(100) ri(120)\n" +
    "f(100) l(90) f(100) l(90) f(100) l(90) f(100)\n",
  "petr.txt": "p(2)\nri(45)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n",
  "jana.txt": "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n",
  "broken.txt": "p(2)\nfd 100\nrt(90)\nf(100)\nri(90)\nf(1OO)\n",
};

const ENGLISH_HEADERS =
  "Identifier,Full name,Email address,Status,Grade,Maximum Grade,Grade can be changed," +
  "Last modified (submission),Online text,Last modified (grade),Feedback comments";
// As a Czech Moodle writes its worksheet: the same columns under Czech headers.
const CZECH_HEADERS =
  "Identifikátor,Celé jméno,E-mailová adresa,Stav,Známka,Maximální známka,Známku lze změnit," +
  "Poslední změna (odevzdání),Online text,Poslední změna (známka),Komentáře k hodnocení";
const CZECH_COLUMNS = [
  "Identifikátor",
  "Známka",
  "Poslední změna (známka)",
  "Komentáře k hodnocení",
];

// Moodle's rows: Anna's and Jana's, and a participant who is not in the class.
function worksheet(headers, participant) {
  const rows = [
    `"${participant} 101","Anna Veselá",anna@skola.cz,"Submitted",,10.00,Yes,` +
      `"Thursday, 17 December 2026, 8:02 PM",,-,`,
    `"${participant} 102","Jana Malá",jana@skola.cz,"Submitted",,10.00,Yes,` +
      `"Thursday, 17 December 2026, 9:15 PM",,-,`,
    `"${participant} 103","Ivo Dvořák",ivo@skola.cz,"No submission",,10.00,Yes,-,,-,`,
  ];
  return `${[headers, ...rows].join("\n")}\n`;
}

let session;
let folder;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "class-downloads-"));
  for (const [name, text] of Object.entries(PROGRAMS)) writeFileSync(join(folder, name), text);
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs Python over a file: script reads sys.argv[1] and prints JSON.
function python(script, path, ...args) {
  return JSON.parse(execFileSync("python3", ["-c", script, path, ...args], { encoding: "utf8" }));
}

const READ_CSV = `
import csv, json, sys
with open(sys.argv[1], encoding=sys.argv[2], newline="") as file:
    print(json.dumps(list(csv.reader(file, delimiter=sys.argv[3]))))
`;

const READ_BASE64 = `
import base64, json, sys, zipfile
print(json.dumps(base64.b64encode(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])).decode()))
`;

const READ_ZIP = `
import json, struct, sys, zipfile
files = {}
with zipfile.ZipFile(sys.argv[1]) as archive:
    for entry in archive.infolist():
        data = archive.read(entry)
        if entry.filename.endswith(".png"):
            assert data[:8] == b"\\x89PNG\\r\\n\\x1a\\n"
            files[entry.filename] = {"size": list(struct.unpack(">II", data[16:24]))}
        else:
            files[entry.filename] = {"text": data.decode("utf-8")}
print(json.dumps(files))
`;

// The file the click downloads: its name and where playwright saved it.
async function downloaded(page, selector, how = (s) => page.click(s)) {
  const [download] = await Promise.all([page.waitForEvent("download"), how(selector)]);
  return { name: download.suggestedFilename(), path: await download.path() };
}

// Moodle's folders of Anna and Jana, as its download names them up to 4.0 and from 4.1.
const MOODLE_FOLDERS = {
  "anna.txt": "Anna Veselá_101_assignsubmission_file_",
  "jana.txt": "Jana Malá_102_assignsubmission_file",
};

// A class's ZIP as Moodle downloads it, of the programs named: Anna's and Jana's in their
// folders, any other loose, as a teacher may add one.
function moodleZip(names) {
  const entries = names.map((name) => ({
    name: MOODLE_FOLDERS[name] ? `${MOODLE_FOLDERS[name]}/${name}` : name,
    data: PROGRAMS[name],
  }));
  return { zip: zipBytes(entries) };
}

// Opens the class view over the built-in house and judges the class: files chosen by their
// names, or a ZIP ({ zip }) dropped onto the view; the downloads' buttons are disabled until
// every program is judged.
async function judgedClass(page, source, done) {
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  const buttons = ["#class-results", "#class-moodle", "#class-feedback"];
  for (const button of buttons) assert.equal(await page.isDisabled(button), true, button);
  if (source.zip) await dropFile(page, "#class-view", source.zip, "7A-Domecek-4242.zip");
  else await page.setInputFiles("#class-files-input", source.map((name) => join(folder, name)));
  await page.waitForFunction(
    (done) => document.getElementById("class-status").textContent.startsWith(done),
    done,
  );
  for (const button of buttons) assert.equal(await page.isDisabled(button), false, button);
}

// The cards as the grid shows them, in its order.
const cards = (page) =>
  page.$$eval("#class-grid li", (items) =>
    items.map((item) => ({
      name: item.querySelector(".class-name").textContent,
      file: item.querySelector(".class-file").textContent,
      verdict: item.querySelector(".class-verdict").textContent,
      diagnosis: item.querySelector(".class-diagnosis")?.textContent ?? "",
      findings: item.querySelector(".class-findings").textContent,
    })),
  );

// The check's count as the card words it: "2 nálezy", "No findings".
const countIn = (words) => (/^\d+/.test(words) ? words.match(/^\d+/)[0] : "0");

const LANGUAGES = [
  {
    code: "cs",
    locale: "cs-CZ",
    done: "Hotovo: sedí",
    matches: "Sedí",
    separator: ";",
    file: /^vysledky-.+\.csv$/,
    headers: [
      "Jméno",
      "Číslo účastníka",
      "Soubor",
      "Výsledek",
      "Chybějící pixely",
      "Pixely navíc",
      "Nálezy",
      "Rozbor",
    ],
  },
  {
    code: "en",
    locale: "en-GB",
    done: "Done:",
    matches: "Matches",
    separator: ",",
    file: /^results-.+\.csv$/,
    headers: [
      "Name",
      "Participant number",
      "File",
      "Verdict",
      "Pixels missing",
      "Pixels extra",
      "Findings",
      "Diagnosis",
    ],
  },
];

// Gives pupils' records what no class the view takes in gives them: another pupil's name.
async function recordAs(page, pupils) {
  await page.evaluate((pupils) => {
    for (const pupil of window.turtledraw.classPupils()) {
      Object.assign(pupil, pupils[pupil.name] ?? {});
    }
  }, pupils);
}

for (const language of LANGUAGES) {
  test(`${language.code}: the results table opens in a spreadsheet of the language, a row for each card as it reads`, async () => {
    const { page, errors } = await openPage(session, { locale: language.locale });
    const names = ["anna.txt", "petr.txt", "jana.txt", "broken.txt"];
    await judgedClass(page, moodleZip(names), language.done);
    // From the keyboard, as from the mouse.
    const file = await downloaded(page, "#class-results", async (selector) => {
      await page.focus(selector);
      await page.keyboard.press("Enter");
    });
    assert.match(file.name, language.file);
    const bytes = readFileSync(file.path);
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "a byte-order mark");
    const rows = python(READ_CSV, file.path, "utf-8-sig", language.separator);
    assert.deepEqual(rows[0], language.headers);
    // The counts of a picture within the task's tolerance are not on its card.
    const counts = await page.evaluate(() =>
      window.turtledraw.classPupils().map(({ files, best }) => files[best].verdict),
    );
    const expected = (await cards(page)).map((card, index) => {
      const { missing, extra } = counts[index];
      if (!card.verdict.startsWith(language.matches)) {
        assert.match(card.verdict, new RegExp(`${missing} px.*${extra} px`));
      }
      const findings = countIn(card.findings);
      const { name, verdict, diagnosis } = card;
      const number = MOODLE_FOLDERS[card.file]?.match(/_(\d+)_/)[1] ?? "";
      return [name, number, card.file, verdict, `${missing}`, `${extra}`, findings, diagnosis];
    });
    assert.deepEqual(rows.slice(1), expected);
    assert.ok(expected.some((row) => row[7] !== ""), "a diagnosis in words");
    assert.deepEqual(
      expected.map((row) => row[1]).filter(Boolean).sort(),
      ["101", "102"],
      "the ZIP's participant numbers",
    );
    assert.deepEqual(errors, []);
  });
}

// "Friday, 18 December 2026, 5:30 AM", as Moodle in English writes a time.
function moodleTime(date) {
  const weekday = date.toLocaleDateString("en-GB", { weekday: "long" });
  const month = date.toLocaleDateString("en-GB", { month: "long" });
  const hour = date.getHours() % 12 || 12;
  const minute = String(date.getMinutes()).padStart(2, "0");
  const half = date.getHours() < 12 ? "AM" : "PM";
  return `${weekday}, ${date.getDate()} ${month} ${date.getFullYear()}, ${hour}:${minute} ${half}`;
}

// Chooses a worksheet in the Moodle panel, its bytes written to a file of that name.
async function chooseWorksheet(page, name, text) {
  const path = join(folder, name);
  writeFileSync(path, text);
  await page.setInputFiles("#class-moodle-input", path);
}

const readWorksheet = (path) => python(READ_CSV, path, "utf-8-sig", ",");

// The filled rows of Anna and Jana: grade, time and comments at the columns given.
function assertFilled(rows, [grade, modified, comments], { cardOf, before, after }) {
  const times = new Set([moodleTime(before), moodleTime(after)]);
  const [anna, jana, ivo] = rows.slice(1);
  assert.equal(anna[grade], "8");
  assert.equal(anna[comments], cardOf("anna.txt").verdict);
  assert.ok(times.has(anna[modified]), anna[modified]);
  assert.equal(jana[grade], "0");
  const card = cardOf("jana.txt");
  assert.equal(jana[comments], `${card.verdict}. ${card.diagnosis}`);
  assert.ok(times.has(jana[modified]), jana[modified]);
  // A row with no pupil in the class is left as it was.
  assert.deepEqual(ivo.slice(grade), ["", "10.00", "Yes", "-", "", "-", ""]);
}

test("Moodle's worksheet with English headers is filled in, its points remembered and what has no match noted", async () => {
  const { page, errors, context } = await openPage(session);
  await judgedClass(page, moodleZip(["anna.txt", "jana.txt", "petr.txt"]), "Hotovo: sedí");
  const cardOf = async () => {
    const shown = await cards(page);
    return (file) => shown.find((card) => card.file === file);
  };
  assert.equal(await page.isVisible("#class-moodle-panel"), false);
  await page.click("#class-moodle");
  assert.equal(await page.getAttribute("#class-moodle", "aria-expanded"), "true");
  assert.equal(await page.inputValue("#class-moodle-points"), "10");
  await page.fill("#class-moodle-points", "8");
  await page.press("#class-moodle-points", "Tab");

  const sheet = worksheet(ENGLISH_HEADERS, "Participant");
  const before = new Date();
  const file = await downloaded(page, "#class-moodle-input", () =>
    chooseWorksheet(page, "Grades-7A-Domecek.csv", `\u{feff}${sheet}`),
  );
  const after = new Date();
  assert.equal(file.name, "Grades-7A-Domecek-vyplneno.csv");
  const text = readFileSync(file.path, "utf8");
  assert.ok(text.startsWith(`${ENGLISH_HEADERS}\n`), "Moodle's own header row, without the mark");
  const rows = readWorksheet(file.path);
  assert.deepEqual(rows[0], ENGLISH_HEADERS.split(","));
  assertFilled(rows, [4, 9, 10], { cardOf: await cardOf(), before, after });
  assert.equal(await page.isVisible("#class-moodle-columns"), false);
  const notes = await page.$$eval("#class-moodle-notes li", (items) =>
    items.map((item) => item.textContent),
  );
  assert.equal(notes.length, 2);
  assert.match(notes[0], /^Participant 103: /);
  assert.match(notes[1], /^petr: /);
  // In the other language, what was said of the worksheet is said again in it.
  await page.selectOption("#language", "en");
  assert.match(await page.textContent("#class-moodle-notes li"), /^Participant 103: no pupil /);
  assert.match(await page.textContent("#class-moodle-status"), /^The worksheet is filled in as /);

  // The points stay for the next class.
  const again = await context.newPage();
  await again.goto(session.url);
  await again.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await again.inputValue("#class-moodle-points"), "8");
  assert.deepEqual(errors, []);
});

test("a worksheet with Czech headers: the page asks for its four columns, fills them in and offers them again next time", async () => {
  const { page, errors } = await openPage(session);
  await judgedClass(page, moodleZip(["anna.txt", "jana.txt"]), "Hotovo: sedí");
  const shown = await cards(page);
  const cardOf = (file) => shown.find((card) => card.file === file);
  await page.click("#class-moodle");
  await page.fill("#class-moodle-points", "8");
  await page.press("#class-moodle-points", "Tab");
  const sheet = worksheet(CZECH_HEADERS, "Účastník");
  await chooseWorksheet(page, "Známky.csv", sheet);
  await page.waitForSelector("#class-moodle-columns:not([hidden])");
  assert.match(await page.textContent("#class-moodle-status"), /^Známky\.csv: v tabulce známek/);
  const selects = ["identifier", "grade", "modified", "comments"].map((c) => `#class-moodle-${c}`);
  const offered = await page.$$eval(`${selects[0]} option`, (options) =>
    options.slice(1).map((option) => option.textContent),
  );
  assert.deepEqual(offered, CZECH_HEADERS.split(","));
  assert.equal(await page.isDisabled("#class-moodle-fill"), true, "until all four are chosen");
  for (const [index, select] of selects.entries()) {
    await page.selectOption(select, CZECH_COLUMNS[index]);
  }
  const before = new Date();
  const file = await downloaded(page, "#class-moodle-fill");
  const after = new Date();
  assert.equal(file.name, "Známky-vyplneno.csv");
  assertFilled(readWorksheet(file.path), [4, 9, 10], { cardOf, before, after });

  // The next worksheet in Czech: the columns as chosen, ready to fill in.
  await chooseWorksheet(page, "Známky 2.csv", sheet);
  await page.waitForFunction(() =>
    document.getElementById("class-moodle-status").textContent.startsWith("Známky 2.csv:"),
  );
  for (const [index, select] of selects.entries()) {
    assert.equal(await page.inputValue(select), CZECH_COLUMNS[index]);
  }
  assert.equal(await page.isDisabled("#class-moodle-fill"), false);
  assert.deepEqual(errors, []);
});

// Files that are not a worksheet, each told in the panel within the test's time; where the
// engine lacks columns, what the first row holds is offered, never more than 200 columns.
const NOT_WORKSHEETS = [
  { name: "empty.csv", bytes: Buffer.alloc(0), offered: 0, said: /^empty\.csv: v tabulce známek/ },
  {
    name: "wide.csv",
    bytes: Buffer.from(Array.from({ length: 10_000 }, (_, index) => `c${index}`).join(",")),
    offered: 200,
    said: /^wide\.csv: v tabulce známek chybí sloupce "Identifier"/,
  },
  { name: "cells.csv", bytes: Buffer.from(",".repeat(600_000)), said: /víc než \d.* buněk/ },
  {
    name: "huge.csv",
    bytes: Buffer.alloc(33 * 1024 * 1024, "a"),
    said: /^huge\.csv: soubor má víc než 32 MB/,
  },
];

test("a file that is no worksheet is told as such, and the page goes on", async () => {
  const { page, errors } = await openPage(session);
  await judgedClass(page, ["anna.txt"], "Hotovo: sedí");
  await page.click("#class-moodle");
  for (const { name, bytes, offered, said } of NOT_WORKSHEETS) {
    const path = join(folder, name);
    writeFileSync(path, bytes);
    await page.setInputFiles("#class-moodle-input", path);
    await page.waitForFunction(
      (name) => document.getElementById("class-moodle-status").textContent.startsWith(name),
      name,
    );
    assert.match(await page.textContent("#class-moodle-status"), said, name);
    assert.equal(await page.isVisible("#class-moodle-columns"), offered !== undefined, name);
    if (offered === undefined) continue;
    const options = await page.$$eval("#class-moodle-grade option", (all) => all.length);
    assert.equal(options, offered + 1, `${name}: its columns and "Vyber…"`);
    assert.equal(await page.isDisabled("#class-moodle-fill"), true, name);
  }
  assert.deepEqual(errors, []);
});

// How many bytes of the PNG's pixels, as the page decodes it, differ from the picture that the
// pupil's program was judged by.
const differingFromJudged = (page, base64, name) =>
  page.evaluate(
    async ({ base64, name }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const pupil = window.turtledraw.classPupils().find((pupil) => pupil.name === name);
      const judged = pupil.files[pupil.best].verdict.picture;
      return pixels.reduce((count, value, index) => count + (value === judged[index] ? 0 : 1), 0);
    },
    { base64, name },
  );

const ENTITIES = { "&": "amp", "<": "lt", ">": "gt", '"': "quot", "'": "#39" };
const escapedHtml = (text) => text.replace(/[&<>"']/g, (sign) => `&${ENTITIES[sign]};`);

test("the feedback ZIP: a folder for each pupil, Moodle's own where the pupil has one, with the picture and its page", async () => {
  const { page, errors } = await openPage(session);
  await judgedClass(page, moodleZip(["anna.txt", "jana.txt", "broken.txt"]), "Hotovo: sedí");
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const file = await downloaded(page, "#class-feedback");
  assert.match(file.name, /^zpetna-vazba-.+\.zip$/);
  const files = python(READ_ZIP, file.path);
  // The download's own folders, as the ZIP dropped named them.
  const folders = { anna: MOODLE_FOLDERS["anna.txt"], jana: MOODLE_FOLDERS["jana.txt"] };
  folders.broken = "broken";
  const names = Object.values(folders).flatMap((f) => [
    `${f}/zpetna-vazba.png`,
    `${f}/zpetna-vazba.html`,
  ]);
  assert.deepEqual(Object.keys(files).sort(), names.sort());
  for (const name of Object.keys(files)) {
    assert.ok(!name.split("/").some((part) => /^[.~]/.test(part)), name);
  }
  for (const folder of Object.values(folders)) {
    assert.deepEqual(files[`${folder}/zpetna-vazba.png`].size, [700, 700]);
  }

  const anna = files[`${folders.anna}/zpetna-vazba.html`].text;
  assert.match(anna, /<html lang="cs">/);
  assert.match(anna, /<h1>Anna Veselá, anna\.txt<\/h1>/);
  assert.match(anna, /Hotovo, obrázek sedí!/);
  assert.match(anna, /<img src="zpetna-vazba\.png"/);
  const shown = await cards(page);
  const jana = files[`${folders.jana}/zpetna-vazba.html`].text;
  const janaCard = shown.find((card) => card.file === "jana.txt");
  assert.ok(jana.includes(escapedHtml(janaCard.diagnosis)), jana);
  const differs = /Ještě ne: chybí \d+ px \(na obrázku modře\), navíc \d+ px \(oranžově\)\./;
  assert.match(jana, differs);
  // The check's findings, each at its place, under their heading.
  const broken = files[`${folders.broken}/zpetna-vazba.html`].text;
  const count = Number(countIn(shown.find((card) => card.file === "broken.txt").findings));
  assert.ok(count > 0);
  assert.equal(broken.match(/<li>řádek \d+, sloupec \d+: /g).length, count);
  assert.match(broken, /<h2>Co kontrola našla<\/h2>/);

  // The picture is the card's, with its difference, pixel for pixel.
  const png = `${folders.jana}/zpetna-vazba.png`;
  const base64 = python(READ_BASE64, file.path, png);
  assert.equal(await differingFromJudged(page, base64, "Jana Malá"), 0);
  assert.deepEqual(requests, [], "nothing fetched to make the ZIP");
  assert.deepEqual(errors, []);
});

test("in English, the feedback's files are named in English, and a pupil's name in two folders is told apart", async () => {
  const { page, errors } = await openPage(session, { locale: "en-GB" });
  await judgedClass(page, ["anna.txt", "jana.txt"], "Done:");
  await recordAs(page, { jana: { name: "anna" } });
  const file = await downloaded(page, "#class-feedback");
  assert.match(file.name, /^feedback-.+\.zip$/);
  const files = Object.keys(python(READ_ZIP, file.path)).sort();
  assert.deepEqual(files, [
    "anna (2)/feedback.html",
    "anna (2)/feedback.png",
    "anna/feedback.html",
    "anna/feedback.png",
  ]);
  assert.deepEqual(errors, []);
});

test("a pupil with no program to judge (a document handed in) has a row of the results and a page of feedback without a picture", async () => {
  const { page, errors } = await openPage(session);
  // Jana's folder holds only a document.
  const handedIn = zipBytes([
    { name: "anna.txt", data: PROGRAMS["anna.txt"] },
    { name: "jana/ukol.docx", data: "PK\u0003\u0004" },
  ]);
  await judgedClass(page, { zip: handedIn }, "Hotovo: sedí");
  const table = await downloaded(page, "#class-results");
  const rows = python(READ_CSV, table.path, "utf-8-sig", ";");
  assert.deepEqual(
    rows.find((row) => row[0] === "jana"),
    ["jana", "", "", "Mezi soubory není žádný program", "", "", "", ""],
  );
  const zip = await downloaded(page, "#class-feedback");
  const zipped = python(READ_ZIP, zip.path);
  assert.deepEqual(Object.keys(zipped).filter((name) => name.startsWith("jana/")), [
    "jana/zpetna-vazba.html",
  ]);
  const jana = zipped["jana/zpetna-vazba.html"].text;
  assert.match(jana, /<p class="verdict">Mezi soubory není žádný program<\/p>/);
  assert.doesNotMatch(jana, /<img/);
  assert.deepEqual(errors, []);
});
