// The page's own texts in Czech and English. The Czech keeps the window's words as they stand
// ("Vykreslit", "Clear", "Ulozit vysledek", "Pocet tahu:"); the browser's language chooses,
// and a switch on the page changes it.
const texts = {
  cs: {
    title: "turtledraw — želví grafika",
    language: "Jazyk",
    program: "Program",
    moveLimit: "Pocet tahu:",
    draw: "Vykreslit",
    drawHint: "Vykreslit (Ctrl+Enter)",
    stop: "Stop",
    clear: "Clear",
    speed: "Rychlost",
    speedNow: "hned",
    speedFast: "asi 2 000 tahů za sekundu",
    speedSlow: "asi 20 tahů za sekundu",
    savePng: "Ulozit vysledek",
    saveBmp: "BMP",
    picture: "Obrázek",
    pictureLabel: "Obrázek, který program nakreslil",
    findings: "Nálezy kontroly",
    noFindings: "Kontrola nic nenašla.",
    notShown: (count) => `… a dalších ${count} nálezů`,
    running: "Kreslím…",
    stopped: "Zastaveno.",
    drawn: (ms) => `Hotovo za ${ms} ms.`,
    failed: (message) => `Chyba: ${message}`,
    engineFailed: (message) =>
      `Kreslicí jádro stránky se nepodařilo načíst (${message}). Zkuste stránku načíst znovu.`,
    share: "Odkaz na program",
    shareMade: "Odkaz je v adresním řádku a ve schránce.",
    shareMadeNoClipboard: "Odkaz je v adresním řádku.",
    shareTooLong: (kb) =>
      `Program je na odkaz příliš dlouhý (odkaz by měl ${kb} KB, nejvýš 64 KB). Stáhněte ho jako soubor.`,
    shareBroken: "Odkaz je poškozený nebo z novější verze; program z něj nelze načíst.",
    open: "Otevřít…",
    downloadProgram: "Stáhnout program",
    examples: "Příklady",
    examplesChoose: "Vyberte příklad…",
    step: "Krok",
    stepToCursor: "Ke kurzoru",
    stepEnd: "Ukončit krokování",
    stepAt: (words, line) =>
      line ? `Krok ${words}: další slovo je na řádku ${line}.` : `Krok ${words}: program skončil.`,
    finding: (line, column) => `řádek ${line}, sloupec ${column}`,
  },
  en: {
    title: "turtledraw — turtle graphics",
    language: "Language",
    program: "Program",
    moveLimit: "Move limit:",
    draw: "Draw",
    drawHint: "Draw (Ctrl+Enter)",
    stop: "Stop",
    clear: "Clear",
    speed: "Speed",
    speedNow: "at once",
    speedFast: "about 2,000 moves a second",
    speedSlow: "about 20 moves a second",
    savePng: "Save picture",
    saveBmp: "BMP",
    picture: "Picture",
    pictureLabel: "The picture the program drew",
    findings: "Check findings",
    noFindings: "The check found nothing.",
    notShown: (count) => `… and ${count} more`,
    running: "Drawing…",
    stopped: "Stopped.",
    drawn: (ms) => `Done in ${ms} ms.`,
    failed: (message) => `Error: ${message}`,
    engineFailed: (message) =>
      `The page's drawing engine could not be loaded (${message}). Try reloading the page.`,
    share: "Link to the program",
    shareMade: "The link is in the address bar and on the clipboard.",
    shareMadeNoClipboard: "The link is in the address bar.",
    shareTooLong: (kb) =>
      `The program is too long for a link (the link would be ${kb} KB, at most 64 KB). Download it as a file instead.`,
    shareBroken: "The link is damaged or from a newer version; no program can be read from it.",
    open: "Open…",
    downloadProgram: "Download program",
    examples: "Examples",
    examplesChoose: "Choose an example…",
    step: "Step",
    stepToCursor: "To the cursor",
    stepEnd: "End stepping",
    stepAt: (words, line) =>
      line ? `Step ${words}: the next word is on line ${line}.` : `Step ${words}: the program has ended.`,
    finding: (line, column) => `line ${line}, column ${column}`,
  },
};

export function browserLanguage() {
  const wanted = (navigator.languages || [navigator.language || "cs"]).map((l) => l.slice(0, 2));
  return wanted.find((l) => l in texts) || "cs";
}

let language = "cs";

export function setLanguage(code) {
  language = code in texts ? code : "cs";
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = texts[language][element.dataset.text];
  }
  for (const element of document.querySelectorAll("[data-title]")) {
    element.title = texts[language][element.dataset.title];
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", texts[language][element.dataset.label]);
  }
  document.title = texts[language].title;
}

export function currentLanguage() {
  return language;
}

// A text of the current language; a function's arguments follow its key.
export function t(key, ...args) {
  const text = texts[language][key];
  return typeof text === "function" ? text(...args) : text;
}
