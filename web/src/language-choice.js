// The language the pupil chose with the switch, remembered across reloads; until one is chosen
// the browser's language decides.
import { browserLanguage } from "./texts.js";

const KEY = "turtledraw.language";

export function startingLanguage() {
  try {
    return localStorage.getItem(KEY) ?? browserLanguage();
  } catch {
    return browserLanguage();
  }
}

export function rememberLanguage(code) {
  try {
    localStorage.setItem(KEY, code);
  } catch {
    // Storage refused: the page still shows the language until it is reloaded.
  }
}
