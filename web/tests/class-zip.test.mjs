// The class view in chromium with a class's ZIP as Moodle's "Download all submissions" gives it,
// dropped onto the view: each pupil's card named by the engine, as turtle-render --compare names
// and judges the same ZIP (a name in CP852 without the UTF-8 flag, online text, a ZIP inside the
// ZIP, a pupil's two programs with the best shown, a document and an encrypted entry listed);
// the ZIP's notes; the cards by name in Czech collation, the order remembered.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { makeBuiltInTasks } from "../built-in-tasks.mjs";
import { dropFile, openPage, repository, startBrowser, turtleRender } from "./support.mjs";
import { zipBytes } from "./zip-bytes.mjs";

const HOUSE =
  "p(2) f(100) ri(30) f(100) ri(120) f(100) ri(120)\n" +
  "f(100) l(90) f(100) l(90) f(100) l(90) f(100)\n";
const WALLS = "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100)\n";
const TURNED = "p(2)\nri(45)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\nri(90)\nf(100)\n";

// "Dvořáková Eva" as Windows' own ZIP tool writes it on a Czech system: CP852, no UTF-8 flag.
const CP852_DVORAKOVA = Buffer.from([
  0x44, 0x76, 0x6f, 0xfd, 0xa0, 0x6b, 0x6f, 0x76, 0xa0, 0x20, 0x45, 0x76, 0x61,
]);
const folderOf = (name, number, plugin = "file") =>
  `${name}_${number}_assignsubmission_${plugin}_/`;

const CLASS = [
  // The worse program first: the card still shows the better one.
  { name: `${folderOf("Novák Jan", 101)}pokus.txt`, data: WALLS },
  { name: `${folderOf("Novák Jan", 101)}domecek.txt`, data: HOUSE },
  {
    name: Buffer.concat([CP852_DVORAKOVA, Buffer.from("_102_assignsubmission_file_/ukol.txt")]),
    data: TURNED,
  },
  {
    name: `${folderOf("Hrubý Petr", 103, "onlinetext")}onlinetext.html`,
    data: `<p>${WALLS.trim().replaceAll(" ", "<br>")}</p>`,
  },
  {
    name: `${folderOf("Chalupa Karel", 104)}domecek.zip`,
    data: zipBytes([{ name: "domecek/program.txt", data: HOUSE }]),
    stored: true,
  },
  { name: `${folderOf("Cibulka Tomáš", 105)}zprava.docx`, data: "PK\u0003\u0004 not really" },
  { name: `${folderOf("Cibulka Tomáš", 105)}domecek.txt`, data: HOUSE, encrypted: true },
  { name: `${folderOf("Čermák Jiří", 106)}domecek.txt`, data: WALLS },
];

let session;
let folder;
let zipPath;
let houseTask;
before(async () => {
  session = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "class-zip-"));
  zipPath = join(folder, "7A-Domecek-4242.zip");
  writeFileSync(zipPath, zipBytes(CLASS));
  const tasks = await makeBuiltInTasks(join(repository, "tasks"), turtleRender());
  houseTask = join(folder, "house.task");
  writeFileSync(houseTask, tasks.find((task) => task.id === "house").file);
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

// What turtle-render --compare says of the same ZIP: its sources, each a pupil's file.
function nativeSources() {
  const args = ["--compare", houseTask, "--diagnostics-format=json", zipPath];
  try {
    return JSON.parse(execFileSync(turtleRender(), args, { stdio: "pipe" })).sources;
  } catch (error) {
    assert.equal(error.status, 1, `a class with pictures that differ, not a failure: ${error}`);
    return JSON.parse(error.stdout).sources;
  }
}

async function openClassZip(page) {
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  await dropFile(page, "#class-view", zipBytes(CLASS), "7A-Domecek-4242.zip");
  await page.waitForFunction(() =>
    document.getElementById("class-status").textContent.startsWith("Hotovo"),
  );
}

const cards = (page) =>
  page.$$eval("#class-grid > li", (items) =>
    items.map((item) => ({
      name: item.querySelector(".class-name").textContent,
      number: item.dataset.number,
      file: item.querySelector(".class-file").textContent,
      verdict: item.querySelector(".class-verdict").textContent,
      others: [...item.querySelectorAll(".class-other")].map((other) => other.textContent),
    })),
  );

const namesShown = (page) =>
  page.$$eval("#class-grid .class-name", (all) => all.map((name) => name.textContent));

const verdictText = ({ matches, missing, extra }) =>
  matches ? "Sedí" : `Ještě ne: chybí ${missing} px, navíc ${extra} px`;

test("a Moodle ZIP dropped onto the class view: its pupils by name, each with the best of their programs as turtle-render judges them, the others listed, and the ZIP's notes", async () => {
  // The order by name, as the teacher chose it on an earlier visit.
  const init = () => localStorage.setItem("turtledraw.classOrder", "name");
  const { page, errors } = await openPage(session, { init });
  await openClassZip(page);
  const shown = await cards(page);
  const byName = Object.fromEntries(shown.map((card) => [card.name, card]));

  // Every file the native side judges, on its pupil's card with the same verdict, and the
  // pupil's participant number kept.
  for (const source of nativeSources().filter((told) => told.matches !== undefined)) {
    const card = byName[source.pupil];
    assert.ok(card, `a card for ${source.pupil}`);
    assert.equal(card.number, source.participant);
    const verdict = verdictText(source);
    if (card.file === source.file) assert.equal(card.verdict, verdict, source.name);
    else assert.ok(card.others.includes(`Také ${source.file}: ${verdict}`), source.name);
  }

  assert.equal(byName["Novák Jan"].file, "domecek.txt");
  assert.equal(byName["Novák Jan"].verdict, "Sedí");
  assert.match(byName["Novák Jan"].others.join(), /^Také pokus\.txt: Ještě ne: chybí \d+ px/);
  assert.equal(byName["Dvořáková Eva"].file, "ukol.txt");
  // The online text's program, out of its HTML: the walls, as Čermák's file draws them.
  assert.equal(byName["Hrubý Petr"].verdict, byName["Čermák Jiří"].verdict);
  assert.equal(byName["Chalupa Karel"].verdict, "Sedí");
  assert.equal(byName["Chalupa Karel"].file, "domecek.zip/domecek/program.txt");
  assert.deepEqual(byName["Cibulka Tomáš"], {
    name: "Cibulka Tomáš",
    number: "105",
    file: "",
    verdict: "Mezi soubory není žádný program",
    others: [
      "zprava.docx: tento soubor není program, takže se nehodnotí.",
      "domecek.txt: nejde přečíst",
    ],
  });

  // By name in Czech: "Č" after "C", "Ch" after "H".
  assert.deepEqual(
    shown.map((card) => card.name),
    ["Cibulka Tomáš", "Čermák Jiří", "Dvořáková Eva", "Hrubý Petr", "Chalupa Karel", "Novák Jan"],
  );
  const notes = await page.$$eval("#class-notes li", (items) => items.map((i) => i.textContent));
  assert.deepEqual(notes, [
    `${folderOf("Cibulka Tomáš", 105)}domecek.txt: tato položka je zašifrovaná, takže nejde přečíst.`,
  ]);
  assert.equal(await page.textContent("#class-status"), "Hotovo: sedí 2 z 6.");
  assert.deepEqual(errors, []);
});

test("the cards' order, needing help first or by name, as the teacher chose it last, in the page's language's collation", async () => {
  const { page, errors } = await openPage(session, { locale: "en-GB" });
  await page.selectOption("#language", "cs");
  await openClassZip(page);
  const names = () => namesShown(page);
  // At first those needing help: the pupil with no program, then the largest differences.
  assert.equal((await names())[0], "Cibulka Tomáš");
  assert.deepEqual((await names()).slice(-2).sort(), ["Chalupa Karel", "Novák Jan"]);

  await page.selectOption("#class-order", "name");
  assert.equal(await page.evaluate(() => localStorage.getItem("turtledraw.classOrder")), "name");
  // In English, "Ch" is a "C" and "Č" goes with it.
  await page.selectOption("#language", "en");
  assert.deepEqual(await names(), [
    "Čermák Jiří",
    "Chalupa Karel",
    "Cibulka Tomáš",
    "Dvořáková Eva",
    "Hrubý Petr",
    "Novák Jan",
  ]);
  assert.deepEqual(errors, []);
});

// A ZIP whose one entry's deflated bytes are spoiled in the middle, the rest as it was.
function spoiledZip(entries, spoiled) {
  const bytes = zipBytes(entries);
  const at = bytes.indexOf(Buffer.from(entries[spoiled].name)) + entries[spoiled].name.length;
  bytes.fill(0xff, at + 2, at + 6);
  return bytes;
}

const pupilFile = (name, number, data = WALLS) => ({
  name: `${folderOf(name, number)}domecek.txt`,
  data,
});

// Hostile and broken ZIPs: each tells what it stopped at, and keeps what came before.
const HOSTILE = [
  {
    what: "an entry inflating more than 1,000 times its packed size, and what comes after it",
    bytes: () =>
      zipBytes([
        pupilFile("Adam Ab", 1),
        pupilFile("Bomba Ota", 2, "a".repeat(8 * 1024 * 1024)),
        pupilFile("Cyril Po", 3),
      ]),
    pupils: ["Adam Ab"],
    note: /^Bomba Ota_2_assignsubmission_file_\/domecek\.txt: tato položka se rozbalí na víc než 1000násobek své velikosti; ona i položky za ní se vynechávají\.$/,
  },
  {
    what: "a damaged entry, the rest kept",
    bytes: () =>
      spoiledZip([pupilFile("Adam Ab", 1), pupilFile("Bára Bé", 2), pupilFile("Cyril Po", 3)], 1),
    pupils: ["Adam Ab", "Bára Bé", "Cyril Po"],
    note: /^Bára Bé_2_assignsubmission_file_\/domecek\.txt: tato položka je poškozená nebo useknutá \(.+\), takže se vynechává\.$/,
  },
  {
    what: "more than 10,000 entries",
    bytes: () =>
      zipBytes(
        Array.from({ length: 10_001 }, (_, index) => ({
          name: `Žák ${index}/x.md`,
          data: "",
          stored: true,
        })),
      ),
    pupilCount: 10_000,
    note: /^Žák 10000\/x\.md: třída má víc než 10000 položek; tato položka a ty za ní se vynechávají\.$/,
  },
];

for (const { what, bytes, pupils, pupilCount, note } of HOSTILE) {
  test(`a hostile ZIP: ${what}`, async () => {
    const { page, errors } = await openPage(session);
    await page.selectOption("#tasks", "house");
    await page.waitForSelector("body[data-task=open]");
    await page.click("#class-open");
    await page.waitForSelector("#class-view[open]");
    await dropFile(page, "#class-view", bytes(), "trida.zip");
    await page.waitForFunction(
      () => document.getElementById("class-status").textContent.startsWith("Hotovo"),
      null,
      { timeout: 60_000 },
    );
    const notes = await page.$$eval("#class-notes li", (items) => items.map((i) => i.textContent));
    assert.equal(notes.length, 1, notes.join("\n"));
    assert.match(notes[0], note);
    const names = await namesShown(page);
    if (pupils) assert.deepEqual(names.sort(), pupils);
    else assert.equal(names.length, pupilCount);
    assert.deepEqual(errors, []);
  });
}

test("a folder per pupil, as Teams or Drive downloads it: a pupil's own ZIP read under its name", async () => {
  const chosen = join(folder, "Domecek");
  mkdirSync(join(chosen, "Karel Chalupa"), { recursive: true });
  mkdirSync(join(chosen, "Eva Dvořáková"), { recursive: true });
  writeFileSync(
    join(chosen, "Karel Chalupa", "domecek.zip"),
    zipBytes([{ name: "domecek/program.txt", data: HOUSE }]),
  );
  writeFileSync(join(chosen, "Eva Dvořáková", "ukol.txt"), WALLS);
  const { page, errors } = await openPage(session);
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("body[data-task=open]");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  await page.setInputFiles("#class-folder-input", chosen);
  await page.waitForFunction(() =>
    document.getElementById("class-status").textContent.startsWith("Hotovo"),
  );
  const byName = Object.fromEntries((await cards(page)).map((card) => [card.name, card]));
  assert.deepEqual(Object.keys(byName).sort(), ["Eva Dvořáková", "Karel Chalupa"]);
  assert.equal(byName["Karel Chalupa"].file, "domecek.zip/domecek/program.txt");
  assert.equal(byName["Karel Chalupa"].verdict, "Sedí");
  assert.equal(byName["Eva Dvořáková"].number, "");
  assert.deepEqual(errors, []);
});
