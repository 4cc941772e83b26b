// The open task kept in the browser, so that a reload stays in the task: its file's text and,
// for a built-in task, its id. A task link is read once; this copy is what a reload opens.
import { mayKeep } from "./browser-storage.js";

const KEY = "turtledraw.task";

export function readKeptTask() {
  if (!mayKeep) return null;
  try {
    const kept = JSON.parse(localStorage.getItem(KEY));
    return typeof kept?.file === "string" ? kept : null;
  } catch {
    return null;
  }
}

export function keepTask(file, builtInId) {
  if (!mayKeep) return;
  try {
    localStorage.setItem(KEY, JSON.stringify({ file, builtInId }));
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
