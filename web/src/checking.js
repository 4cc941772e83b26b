// The checking worker seen from the page. Only the newest check matters: a worker still busy
// with an older program is ended and a new one started, so a long program cannot pile up checks.
// Each worker gets the engine's module as the drawing worker compiled it. The first starts with
// the first check, so that it does not take the processor from the page while it is set up.
const WORKER_SCRIPT = "check-worker.js";

export class Checking {
  constructor(compiled) {
    this.compiled = compiled;
    this.next = 0;
    this.waiting = null;
    this.worker = null;
  }

  start() {
    const worker = new Worker(WORKER_SCRIPT);
    const answer = (data) => {
      const { resolve } = this.waiting;
      this.waiting = null;
      resolve(data);
    };
    worker.onmessage = ({ data }) => {
      if (worker === this.worker && data.id === this.waiting?.id) answer(data);
    };
    // A check that threw is answered with its error; a worker whose script could not be loaded
    // never answers, and no check is sent to another.
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker !== this.worker) return;
      if (!(event instanceof ErrorEvent)) this.failure = WORKER_SCRIPT;
      if (!this.waiting) return;
      const { id } = this.waiting;
      answer(this.failure ? { id, engineFailed: this.failure } : { id, error: event.message });
    };
    this.worker = worker;
    this.compiled.then((module) => worker.postMessage({ type: "engine", module }), () => {});
  }

  // Resolves with { report }, { error }, or { engineFailed } when the engine could not be
  // loaded; null when a newer check took its place.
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
        () => worker.postMessage({ type: "check", id, source, moveLimit }, [source.buffer]),
        (error) => resolve({ id, engineFailed: error }),
      );
    });
  }
}
