// Writes the page's texts into index.html in the language the page is first painted in, from
// the same table and catalogues that the page's script uses: the page holds no text of its own.
// The language switch gets an option for each language, named in its own words.
const escapes = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escape = (text) => text.replace(/[&<>"]/g, (sign) => escapes[sign]);

// pageTexts: the page's texts.js and translate.js, loaded with the catalogues.
export function writeTexts(html, pageTexts, language) {
  const { texts, ownName, languages, useLanguage } = pageTexts;
  const text = (key) => {
    if (!(key in texts)) throw new Error(`index.html names a text "${key}" that texts.js lacks`);
    return escape(texts[key]({}));
  };
  const options = languages.map((code) => {
    const selected = code === language ? " selected" : "";
    return `<option value="${code}"${selected}>${escape(ownName(code))}</option>`;
  });
  useLanguage(language);
  const filled = html
    .replace(/<html lang="[^"]*">/, () => `<html lang="${language}">`)
    .replace(/(<select id="language">)(<\/select>)/, (all, open, close) =>
      [open, ...options, close].join(""),
    )
    .replace(
      /(<(\w+)\b[^>]*\sdata-text="(\w+)"[^>]*>)[^<]*(<\/\2>)/g,
      (all, open, tag, key, close) => `${open}${text(key)}${close}`,
    )
    .replace(/\sdata-title="(\w+)"/g, (all, key) => `${all} title="${text(key)}"`)
    .replace(/\sdata-label="(\w+)"/g, (all, key) => `${all} aria-label="${text(key)}"`);
  if (!filled.includes(`<option value="${language}" selected>`)) {
    throw new Error(`index.html has no <select id="language"></select> to fill`);
  }
  return filled;
}
