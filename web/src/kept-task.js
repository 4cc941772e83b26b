// The open task kept in the browser, so that a reload stays in the task: its file's text, for a
// built-in task its id, and the attempts it has had that did not match. A task link is read
// once; this copy is what a reload opens.
import { mayKeep } from "./browser-storage.js";

const KEY = "turtledraw.task";

export function readKeptTask() {
  if (!mayKeep) return null;
  try {
    const kept = JSON.parse(localStorage.getItem(KEY));
    if (typeof kept?.file !== "string") return null;
    const attempts = Number.isSafeInteger(kept.attempts) && kept.attempts > 0 ? kept.attempts : 0;
    return { file: kept.file, builtInId: kept.builtInId ?? null, attempts };
  } catch {
    return null;
  }
}

export function keepTask(file, builtInId, attempts = 0) {
  if (!mayKeep) return;
  try {
    localStorage.setItem(KEY, JSON.stringify({ file, builtInId, attempts }));
  } catch {
    // Too big for the browser's storage: the task stays open until the page is left.
  }
}

export function forgetTask() {
  if (!mayKeep) return;
  try {
    localStorage.removeItem(KEY);
  } catch {
    // Nothing could be kept either.
  }
}
