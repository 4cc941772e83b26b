// The tasks a pupil has solved, kept in the browser by their ids (any task's that has one), for
// the tick in the menu. A browser that refuses storage forgets them with the page.
import { mayKeep } from "./browser-storage.js";

const KEY = "turtledraw.solved";

export class SolvedTasks {
  constructor() {
    this.ids = new Set();
    if (!mayKeep) return;
    try {
      const kept = JSON.parse(localStorage.getItem(KEY) ?? "[]");
      if (Array.isArray(kept)) this.ids = new Set(kept.filter((id) => typeof id === "string"));
    } catch {
      // Nothing kept that can be read: nothing solved yet.
    }
  }

  has(id) {
    return this.ids.has(id);
  }

  add(id) {
    this.ids.add(id);
    if (!mayKeep) return;
    try {
      localStorage.setItem(KEY, JSON.stringify([...this.ids]));
    } catch {
      // Kept for this page only.
    }
  }
}
