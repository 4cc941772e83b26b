// A lesson's progress kept by the LMS, for the page opened inside one: the store that lesson
// mode's progress interface (lesson-progress.js) lets stand in for the browser's. Nothing goes
// to the browser's storage; everything comes from the LMS's cmi.suspend_data on a pupil's return
// (cmi.core.entry "resume") and goes back to it, with what Moodle's gradebook reads:
// cmi.core.lesson_status "incomplete" until every task is solved, then "passed", and
// cmi.core.score.raw the share of tasks solved, 0 to 100. A save that records a verdict (a tick
// or an attempt more) is committed at once; the page's leaving finishes the session.
import { emptyProgress } from "../lesson-progress.js";
import { readSuspendData, writeSuspendData } from "./suspend-data.js";

// A length of time as SCORM 1.2's CMITimespan, HHHH:MM:SS.SS.
export function timespan(milliseconds) {
  const hundredths = Math.min(Math.round(milliseconds / 10), 9999 * 360000 + 359999);
  const two = (number) => String(number).padStart(2, "0");
  const hours = Math.floor(hundredths / 360000);
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = Math.floor(hundredths / 100) % 60;
  const fraction = two(hundredths % 100);
  return `${String(hours).padStart(4, "0")}:${two(minutes)}:${two(seconds)}.${fraction}`;
}

const sameBytes = (a, b) =>
  a === b || (a !== null && b !== null && a.length === b.length && a.every((x, i) => x === b[i]));

export class ScormLessonProgress {
  // api: the LMS's run time; taskIds(): the open lesson's tasks. Only their ticks count: a
  // package replaced in the LMS may have left the ticks of a task it no longer has.
  constructor(api, taskIds) {
    Object.assign(this, { api, taskIds });
    // The tasks' ids in the order their programs last changed, the oldest first.
    this.order = [];
    this.programs = {};
    this.verdicts = "";
    this.finished = false;
    // The package's lesson, the first one loaded: another that the pupil opens from the page's
    // menu or a file is not the activity's, and none of its progress reaches the LMS.
    this.lessonId = null;
  }

  // Calls the run time, which may be any page's script: one that throws has failed.
  call(name, ...values) {
    try {
      return String(this.api[name](...values));
    } catch {
      return "false";
    }
  }

  set(element, value) {
    return this.call("LMSSetValue", element, String(value)) === "true";
  }

  // Opens the session with the LMS; the leaving of the page, place, closes it. Whether the LMS
  // took it.
  start(place = window) {
    const started = this.call("LMSInitialize", "") === "true";
    this.startedAt = Date.now();
    this.resuming = this.call("LMSGetValue", "cmi.core.entry") === "resume";
    this.saved = this.resuming ? this.call("LMSGetValue", "cmi.suspend_data") : "";
    // A pupil who leaves before the end comes back to the lesson as it was.
    this.set("cmi.core.exit", "suspend");
    const finish = () => this.finish();
    place.addEventListener("pagehide", finish);
    place.addEventListener("unload", finish);
    return started;
  }

  async load(lessonId) {
    this.lessonId ??= lessonId;
    if (lessonId !== this.lessonId) return emptyProgress();
    const read = await readSuspendData(this.saved);
    const progress = read?.progress ?? emptyProgress();
    this.order = read?.order ?? [];
    for (const [id, task] of Object.entries(progress.tasks)) this.programs[id] = task.program;
    this.verdicts = verdictsOf(progress);
    return progress;
  }

  // The status and the score of the progress: whether each reached the LMS.
  report(progress) {
    const ids = this.taskIds();
    const solved = ids.filter((id) => progress.tasks[id]?.solved).length;
    const passed = ids.length > 0 && solved === ids.length;
    const share = ids.length > 0 ? solved / ids.length : 0;
    const score = Math.round(100 * share);
    return [
      this.set("cmi.core.lesson_status", passed ? "passed" : "incomplete"),
      this.set("cmi.core.score.min", 0),
      this.set("cmi.core.score.max", 100),
      this.set("cmi.core.score.raw", score),
    ].every(Boolean);
  }

  async save(lessonId, progress) {
    if (this.finished || lessonId !== this.lessonId) return false;
    for (const [id, { program }] of Object.entries(progress.tasks)) {
      if (this.order.includes(id) && sameBytes(this.programs[id] ?? null, program)) continue;
      this.order = [...this.order.filter((other) => other !== id), id];
      this.programs[id] = program;
    }
    this.order = this.order.filter((id) => id in progress.tasks);
    const text = await writeSuspendData(progress, this.order);
    if (text === null) return false;
    let kept = this.set("cmi.suspend_data", text) && this.report(progress);
    const verdicts = verdictsOf(progress);
    if (verdicts !== this.verdicts) {
      this.verdicts = verdicts;
      kept = this.call("LMSCommit", "") === "true" && kept;
    }
    return kept;
  }

  // Once, as the page is left: the LMS keeps what was last saved, and adds the time spent to
  // the pupil's total.
  finish() {
    if (this.finished) return;
    this.finished = true;
    this.set("cmi.core.session_time", timespan(Date.now() - this.startedAt));
    this.call("LMSFinish", "");
  }
}

// What the verdicts so far have changed: the tick and attempts of each task that had one.
function verdictsOf({ tasks }) {
  return JSON.stringify(
    Object.entries(tasks)
      .filter(([, { solved, attempts }]) => solved || attempts > 0)
      .map(([id, { solved, attempts }]) => [id, solved, attempts])
      .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)),
  );
}
