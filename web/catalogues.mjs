// The page's translation catalogues, read at build time from po/*.po: of each catalogue, its
// language (the Language header), the translated texts that the page's own files use, and its
// plural rule made into a function. The page's scripts import them as the module
// "page-catalogues".
import gettextParser from "gettext-parser";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

// A plural rule is a C expression in n; only its own signs are let through into the page.
const PLURAL_RULE = /^[\sn0-9()?:<>=!&|%+\-*]+$/;

function usedByPage(entry) {
  const references = entry.comments?.reference ?? "";
  return references.split(/\s+/).some((reference) => reference.startsWith("web/"));
}

function isTranslated(entry) {
  const fuzzy = (entry.comments?.flag ?? "").split(/[\s,]+/).includes("fuzzy");
  return !fuzzy && entry.msgstr.length > 0 && entry.msgstr.every((text) => text !== "");
}

function pluralRule(file, headers) {
  const header = headers["Plural-Forms"] ?? "";
  const forms = /nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+)/.exec(header);
  if (!forms) return { count: 2, source: "(n) => (n === 1 ? 0 : 1)" };
  const [, count, expression] = forms;
  if (!PLURAL_RULE.test(expression)) throw new Error(`${file}: a plural rule the page cannot use`);
  const source = `(n) => Number(${expression.trim()})`;
  const rule = new Function(`return ${source}`)();
  for (let n = 0; n < 1000; ++n) {
    const form = rule(n);
    if (!Number.isInteger(form) || form < 0 || form >= Number(count)) {
      throw new Error(`${file}: the plural rule gives form ${form} for ${n}`);
    }
  }
  return { count: Number(count), source };
}

function readCatalogue(folder, file) {
  const parsed = gettextParser.po.parse(readFileSync(join(folder, file)));
  const language = parsed.headers.Language;
  if (!language) throw new Error(`${file} names no Language`);
  const forms = pluralRule(file, parsed.headers);
  const texts = {};
  for (const entries of Object.values(parsed.translations)) {
    for (const entry of Object.values(entries)) {
      if (entry.msgid === "" || !usedByPage(entry) || !isTranslated(entry)) continue;
      const { msgid, msgid_plural: plural, msgstr } = entry;
      texts[msgid] = plural ? msgstr.slice(0, forms.count) : msgstr[0];
    }
  }
  return { language, texts, plural: forms.source };
}

export function readCatalogues(folder) {
  return readdirSync(folder)
    .filter((file) => file.endsWith(".po"))
    .sort()
    .map((file) => readCatalogue(folder, file));
}

// The source of the module "page-catalogues": by language, its texts and plural rule.
export function cataloguesModule(catalogues) {
  const entries = catalogues.map(
    ({ language, texts, plural }) =>
      `${JSON.stringify(language)}: { texts: ${JSON.stringify(texts)}, plural: ${plural} }`,
  );
  return `export default {\n${entries.join(",\n")}\n};\n`;
}
