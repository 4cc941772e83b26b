// The open lesson kept in the browser, so that a reload stays in it: its file's text. Its
// progress (the ticks, attempts and programs) is kept apart, by its store (lesson-progress.js).
import { mayKeep } from "./browser-storage.js";

const KEY = "turtledraw.lesson";

export function readKeptLesson() {
  if (!mayKeep) return null;
  try {
    const kept = JSON.parse(localStorage.getItem(KEY));
    return typeof kept?.file === "string" ? kept.file : null;
  } catch {
    return null;
  }
}

export function keepLesson(file) {
  if (!mayKeep) return;
  try {
    localStorage.setItem(KEY, JSON.stringify({ file }));
  } catch {
    // Too big for the browser's storage: the lesson stays open until the page is left.
  }
}

export function forgetLesson() {
  if (!mayKeep) return;
  try {
    localStorage.removeItem(KEY);
  } catch {
    // Nothing could be kept either.
  }
}
