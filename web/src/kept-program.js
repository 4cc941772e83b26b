// The pupil's program kept in the browser across reloads: its bytes and the name it was opened
// under, in IndexedDB, which keeps a program of any size. A page of an older version kept the
// program's text in localStorage; that copy is moved over the first time, and then removed.
import { mayKeep } from "./browser-storage.js";
import { inStore, openDatabase } from "./browser-database.js";

const KEY = "program";
const OLD_KEY = "turtledraw.program";

function oldCopy() {
  try {
    return localStorage.getItem(OLD_KEY);
  } catch {
    return null;
  }
}

export class KeptProgram {
  constructor() {
    // Inside an LMS nothing is opened, so nothing is made in the browser's storage.
    this.database = mayKeep ? openDatabase() : Promise.reject(new Error("inside an LMS"));
    // Whoever keeps or reads sees the failure.
    this.database.catch(() => {});
  }

  // Resolves with { bytes, name } as kept, or null when nothing is kept or the storage cannot
  // be read.
  async read() {
    try {
      const database = await this.database;
      const kept = await inStore(database, "readonly", (store) => store.get(KEY));
      if (kept) return { bytes: new Uint8Array(await kept.program.arrayBuffer()), name: kept.name };
      const old = oldCopy();
      if (old === null) return null;
      const moved = { bytes: new TextEncoder().encode(old), name: null };
      if (await this.keep(moved)) localStorage.removeItem(OLD_KEY);
      return moved;
    } catch {
      return null;
    }
  }

  // Resolves with true once the program is kept, false when the browser refused it (storage
  // full, or none given to the page). The bytes go in as a blob, which the browser stores
  // without copying a multi-megabyte program through the page's thread.
  async keep({ bytes, name }) {
    // Inside an LMS the lesson's progress keeps the pupil's programs, through the LMS.
    if (!mayKeep) return true;
    try {
      const database = await this.database;
      const program = new Blob([bytes]);
      await inStore(database, "readwrite", (store) => store.put({ program, name }, KEY));
      return true;
    } catch {
      return false;
    }
  }
}
