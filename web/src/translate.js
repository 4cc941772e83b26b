// The page's texts in the chosen language: _("English text") and _n("singular", "plural", n)
// look the text up in the translation catalogue that the build made from po/*.po, and fill in
// its named {placeholders}. English is the texts as written, with no catalogue of its own.
import catalogues from "page-catalogues";

export const SOURCE_LANGUAGE = "en";

let catalogue = null;

function fill(text, values) {
  if (!values) return text;
  return text.replace(/\{(\w+)\}/g, (whole, name) =>
    name in values ? String(values[name]) : whole,
  );
}

export function _(text, values) {
  return fill(catalogue?.texts[text] ?? text, values);
}

export function _n(singular, plural, count, values) {
  const forms = catalogue?.texts[singular];
  if (forms) return fill(forms[catalogue.plural(count)] ?? forms[forms.length - 1], values);
  return fill(count === 1 ? singular : plural, values);
}

// The languages the page can show: English and each catalogue's.
export const languages = [SOURCE_LANGUAGE, ...Object.keys(catalogues)].filter(
  (code, index, all) => all.indexOf(code) === index,
);

export function useLanguage(code) {
  catalogue = catalogues[code] ?? null;
}

// A text as another language has it, the current language left as it was.
export function inLanguage(code, text) {
  const current = catalogue;
  useLanguage(code);
  try {
    return text();
  } finally {
    catalogue = current;
  }
}
