// The language the pupil chose with the switch, remembered across reloads; until one is chosen
// the browser's language decides.
import { mayKeep } from "./browser-storage.js";
import { browserLanguage } from "./texts.js";

const KEY = "turtledraw.language";

export function startingLanguage() {
  if (!mayKeep) return browserLanguage();
  try {
    return localStorage.getItem(KEY) ?? browserLanguage();
  } catch {
    return browserLanguage();
  }
}

export function rememberLanguage(code) {
  if (!mayKeep) return;
  try {
    localStorage.setItem(KEY, code);
  } catch {
    // Storage refused: the page still shows the language until it is reloaded.
  }
}
