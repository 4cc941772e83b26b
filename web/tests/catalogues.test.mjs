// The build's reading of the translation catalogues: only the page's translated texts go into the
// page, and each catalogue's plural rule picks the forms gettext would.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { cataloguesModule, readCatalogues } from "../catalogues.mjs";

const folder = mkdtempSync(join(tmpdir(), "turtledraw-po-"));
after(() => rmSync(folder, { recursive: true, force: true }));

function catalogue(language, pluralForms, entries) {
  const header = [
    'msgid ""',
    'msgstr ""',
    '"Content-Type: text/plain; charset=UTF-8\\n"',
    `"Language: ${language}\\n"`,
    pluralForms ? `"Plural-Forms: ${pluralForms}\\n"` : "",
  ];
  return [...header, "", ...entries].join("\n");
}

// The catalogues of a folder holding these files, as the page's scripts would import them.
async function pageCatalogues(files) {
  const here = mkdtempSync(join(folder, "po-"));
  for (const [name, text] of Object.entries(files)) writeFileSync(join(here, name), text);
  const source = cataloguesModule(readCatalogues(here));
  const url = `data:text/javascript;base64,${Buffer.from(source).toString("base64")}`;
  return (await import(url)).default;
}

const CZECH_PLURALS = "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;";

test("only the translated texts that the page's files use go into the page", async () => {
  const entries = [
    ["#: web/src/texts.js", 'msgid "Draw"', 'msgstr "Vykreslit"'],
    ["#: web/src/texts.js check/ProgramCheck.cpp", 'msgid "Both"', 'msgstr "Obojí"'],
    ["#: check/ProgramCheck.cpp", 'msgid "Only the check"', 'msgstr "Jen kontrola"'],
    ["#: web/src/texts.js", 'msgid "Untranslated"', 'msgstr ""'],
    ["#: web/src/texts.js", "#, fuzzy", 'msgid "Fuzzy"', 'msgstr "Nejisté"'],
    [
      "#: web/src/texts.js",
      'msgid "{count} more"',
      'msgid_plural "{count} more"',
      'msgstr[0] "ještě {count} nález"',
      'msgstr[1] "ještě {count} nálezy"',
      'msgstr[2] "ještě {count} nálezů"',
    ],
  ].map((lines) => `${lines.join("\n")}\n`);
  const { cs } = await pageCatalogues({ "cs.po": catalogue("cs", CZECH_PLURALS, entries) });
  const forms = ["ještě {count} nález", "ještě {count} nálezy", "ještě {count} nálezů"];
  assert.deepEqual(cs.texts, { Draw: "Vykreslit", Both: "Obojí", "{count} more": forms });
});

test("each catalogue's plural rule gives gettext's form for a count", async () => {
  const rules = {
    cs: [CZECH_PLURALS, { 0: 2, 1: 0, 2: 1, 4: 1, 5: 2, 22: 2, 101: 2 }],
    fr: ["nplurals=2; plural=(n > 1);", { 0: 0, 1: 0, 2: 1, 100: 1 }],
    pl: [
      "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
      { 1: 0, 2: 1, 5: 2, 12: 2, 22: 1, 25: 2, 112: 2 },
    ],
    // No rule: English's, one form for 1 and another for the rest.
    de: ["", { 0: 1, 1: 0, 2: 1 }],
  };
  const files = Object.fromEntries(
    Object.entries(rules).map(([code, [rule]]) => [`${code}.po`, catalogue(code, rule, [])]),
  );
  const catalogues = await pageCatalogues(files);
  for (const [code, [, forms]] of Object.entries(rules)) {
    for (const [count, form] of Object.entries(forms)) {
      assert.equal(catalogues[code].plural(Number(count)), form, `${code}, ${count}`);
    }
  }
});

test("a catalogue the page cannot use stops the build", async () => {
  const broken = {
    "a plural rule with more than n in it": catalogue("cs", "nplurals=2; plural=alert(1);", []),
    "a plural rule giving a form it lacks": catalogue("cs", "nplurals=2; plural=n%3;", []),
    "no language": catalogue("", CZECH_PLURALS, []),
  };
  for (const [what, text] of Object.entries(broken)) {
    await assert.rejects(pageCatalogues({ "xx.po": text }), Error, what);
  }
});
