// A lesson's progress, behind one small interface, so that where the browser's storage is not the
// place for it (a page inside a learning platform, whose data comes from and goes to the
// platform) another store takes its place and nothing else of the page changes.
//
// The progress of one lesson, as a store loads and saves it:
//   { current, tasks }
//     current: the id of the task open last, or null
//     tasks: { [taskId]: { solved, attempts, program } }, only for the tasks visited so far
//       solved: whether a run's picture has matched the task's
//       attempts: how many runs got a verdict that did not match (the solution's count)
//       program: the pupil's program for the task as Uint8Array, or null where none is kept
// A store has two methods, each of them never rejecting:
//   load(lessonId) → Promise<progress>  the progress kept for the lesson; an empty one
//     ({ current: null, tasks: {} }) where none is kept or it cannot be read
//   save(lessonId, progress) → Promise<boolean>  keeps the progress whole; false where the
//     store refused it (the page then says the work is not kept)
// BrowserLessonProgress is the page's store: IndexedDB, beside the pupil's own program, under a
// key of the lesson's id, so that each task's program is found by the lesson's and task's ids.
// Another store is handed to createTaskParts (task-parts.js) as its store. A lesson's progress
// is saved whole at each change (a task opened, a verdict, the program kept a moment after an
// edit); programs are Uint8Array both ways, which a store that keeps text encodes itself.
import { inStore, openDatabase } from "./browser-database.js";

export const emptyProgress = () => ({ current: null, tasks: {} });

const keyOf = (lessonId) => `lesson:${lessonId}`;

// A kept record as progress; anything else kept under the key counts as none.
async function progressOf(kept) {
  if (!kept || typeof kept.tasks !== "object" || kept.tasks === null) return emptyProgress();
  const progress = { current: typeof kept.current === "string" ? kept.current : null, tasks: {} };
  for (const [id, task] of Object.entries(kept.tasks)) {
    progress.tasks[id] = {
      solved: task?.solved === true,
      attempts: Number.isSafeInteger(task?.attempts) && task.attempts > 0 ? task.attempts : 0,
      program:
        task?.program instanceof Blob ? new Uint8Array(await task.program.arrayBuffer()) : null,
    };
  }
  return progress;
}

export class BrowserLessonProgress {
  constructor() {
    this.database = openDatabase();
    // Whoever loads or saves sees the failure.
    this.database.catch(() => {});
  }

  async load(lessonId) {
    try {
      const database = await this.database;
      const kept = await inStore(database, "readonly", (store) => store.get(keyOf(lessonId)));
      return await progressOf(kept);
    } catch {
      return emptyProgress();
    }
  }

  // The programs go in as blobs, as the pupil's own program does.
  async save(lessonId, { current, tasks }) {
    const kept = { current, tasks: {} };
    for (const [id, { solved, attempts, program }] of Object.entries(tasks)) {
      kept.tasks[id] = { solved, attempts, program: program ? new Blob([program]) : null };
    }
    try {
      const database = await this.database;
      await inStore(database, "readwrite", (store) => store.put(kept, keyOf(lessonId)));
      return true;
    } catch {
      return false;
    }
  }
}
