// The checking worker seen from the page. Only the newest check matters: a worker still busy
// with an older program is ended and a new one started, so a long program cannot pile up checks.
// Each worker gets the engine's module as the drawing worker compiled it. The first starts with
// the first check, so that it does not take the processor from the page while it is set up.
import { languages } from "./translate.js";
import { failedToLoad } from "./worker-start.js";

const WORKER_SCRIPT = "check-worker.js";

export class Checking {
  constructor(compiled) {
    this.compiled = compiled;
    this.next = 0;
    this.waiting = null;
    this.worker = null;
    this.failure = null;
    // An engine that could not be loaded answers every check from then on.
    compiled.catch((error) => this.fail(error));
  }

  start() {
    const worker = new Worker(WORKER_SCRIPT);
    worker.onmessage = ({ data }) => {
      if (worker === this.worker && data.id === this.waiting?.id) this.answer(data);
    };
    // A check that threw is answered with its error; a worker whose script could not be loaded
    // never answers, and is not replaced.
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker !== this.worker) return;
      if (failedToLoad(event)) this.fail(WORKER_SCRIPT);
      else if (this.waiting) this.answer({ id: this.waiting.id, error: event.message });
    };
    this.worker = worker;
    this.compiled.then((module) => worker.postMessage({ type: "engine", module }), () => {});
  }

  answer(data) {
    const { resolve } = this.waiting;
    this.waiting = null;
    resolve(data);
  }

  fail(what) {
    this.failure = what;
    if (this.waiting) this.answer({ id: this.waiting.id, engineFailed: what });
  }

  // Resolves with { reports }, the report in each of the page's languages by its code,
  // { error }, or { engineFailed } when the engine or the worker could not be loaded; null when a
  // newer check took its place.
  check(source, moveLimit) {
    if (this.failure) return Promise.resolve({ engineFailed: this.failure });
    if (this.waiting) {
      this.worker.terminate();
      this.waiting.resolve(null);
      this.worker = null;
    }
    if (!this.worker) this.start();
    const id = ++this.next;
    return new Promise((resolve) => {
      this.waiting = { id, resolve };
      const { worker } = this;
      this.compiled.then(
        () => {
          const request = { type: "check", id, source, moveLimit, languages };
          worker.postMessage(request, [source.buffer]);
        },
        () => {},
      );
    });
  }
}
