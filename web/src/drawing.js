// The drawing worker seen from the page: runs go to it; Stop ends it and starts a new one, which
// takes the picture and pen as the page has them. The first worker was started before the
// page's script ran and compiles the engine; later ones take its compiled module.
import { failedToLoad } from "./worker-start.js";
import { WorkerRequests } from "./worker-requests.js";

const WORKER_SCRIPT = "draw-worker.js";

export class Drawing {
  constructor(picture, first) {
    this.picture = picture;
    this.running = null;
    this.module = null;
    // The requests that await the worker's answer; and the task file open in it, which a new
    // worker is given again.
    this.requests = new WorkerRequests();
    this.openTask = null;
    // The engine's compiled module, for the checking worker.
    this.compiled = new Promise((resolve, reject) => {
      this.compiledArrived = resolve;
      this.compiledFailed = reject;
    });
    // Whoever waits for it sees the failure; nobody need be waiting.
    this.compiled.catch(() => {});
    this.start(first.worker);
    if (first.failed) this.failed(WORKER_SCRIPT);
  }

  start(worker = this.newWorker()) {
    // What an ended worker had already sent is no longer the page's.
    worker.onmessage = ({ data }) => {
      if (worker === this.worker) this.received(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker !== this.worker) return;
      // A worker whose script threw goes on; one whose script could not be loaded never answers.
      if (failedToLoad(event)) this.failed(WORKER_SCRIPT);
      else this.finish({ ok: false, error: event.message });
    };
    this.worker = worker;
    // Asked of every new worker until one answers: the first may be stopped before it does.
    if (!this.module) worker.postMessage({ type: "compiled" });
    if (this.openTask) {
      const { bytes, name } = this.openTask;
      worker.postMessage({ type: "task", bytes: bytes.slice(), name });
    }
  }

  newWorker() {
    const worker = new Worker(WORKER_SCRIPT);
    worker.postMessage({ type: "engine", module: this.module });
    return worker;
  }

  received(data) {
    if (this.requests.answered(data)) return;
    if (data.type === "compiled") {
      this.module = data.module;
      this.compiledArrived(data.module);
    } else if (data.type === "frame") {
      this.drew = this.picture.offer(data) || this.drew;
    } else if (data.type === "done") {
      const drew = this.picture.show(data) || this.drew;
      this.finish({ ...data, drew });
    } else if (data.type === "failed") {
      this.failed(data.error);
    } else if (data.type === "bmp") {
      this.bmpWaiting?.(data.bytes);
      this.bmpWaiting = null;
    }
  }

  // The engine, or the worker's own script, could not be loaded: every request from now on is
  // answered with that at once.
  failed(what) {
    this.failure = what;
    this.compiledFailed(what);
    this.bmpWaiting?.(null);
    this.bmpWaiting = null;
    this.requests.endAll({ ok: false, engineFailed: what });
    this.finish({ ok: false, engineFailed: what });
  }

  finish(result) {
    const resolve = this.running;
    this.running = null;
    resolve?.(result);
  }

  isRunning() {
    return this.running !== null;
  }

  // Resolves with the worker's last word on the run: ok, error, milliseconds, step.
  run(request) {
    if (this.failure) return Promise.resolve({ ok: false, engineFailed: this.failure });
    return new Promise((resolve) => {
      this.running = resolve;
      // Whether a frame of the run changed a pixel: the page says so when none did.
      this.drew = false;
      this.worker.postMessage({ type: "run", ...request }, [request.source.buffer]);
    });
  }

  // Ends the run; it resolves with outcome.
  stop(outcome = { ok: true, stopped: true }) {
    if (!this.isRunning()) return;
    this.worker.terminate();
    this.requests.endAll({ ok: false, stopped: true });
    // The rows that arrived are all painted: the picture stays as the pupil sees it.
    this.picture.paint();
    this.start();
    this.worker.postMessage({ type: "load", ...this.picture.snapshot() });
    this.finish(outcome);
  }

  // As the window's Clear; a run is stopped first, and ends as cleared.
  clear() {
    this.stop({ ok: true, cleared: true });
    this.picture.clear();
    this.worker.postMessage({ type: "clear" });
  }

  // Puts a snapshot of the page's picture and pen into the page and the worker: a step starts
  // from the picture it had.
  load(snapshot) {
    this.picture.restore(snapshot);
    this.worker.postMessage({ type: "load", pixels: snapshot.pixels.slice(), pen: snapshot.pen });
  }

  // A request to the worker (its messages are told in task-engine.js); resolves with its
  // answer, or with { ok: false } and why when the engine failed or the worker was stopped.
  ask(message, transfer = []) {
    if (this.failure) return Promise.resolve({ ok: false, engineFailed: this.failure });
    return this.requests.send(this.worker, message, transfer);
  }

  // Opens a task file in the worker, and in every worker after it once it could be read.
  async task(bytes, name) {
    const answer = await this.ask({ type: "task", bytes: bytes.slice(), name });
    if (answer.ok) this.openTask = { bytes: bytes.slice(), name };
    return answer;
  }

  // Reads a task file in the worker as task() does, for its texts and target, and gives the
  // worker back the task open before, so that runs are still judged against that one.
  async readTask(bytes, name) {
    const answer = await this.ask({ type: "task", bytes: bytes.slice(), name });
    if (this.openTask) {
      const { bytes: open, name: openName } = this.openTask;
      await this.ask({ type: "task", bytes: open.slice(), name: openName });
    }
    return answer;
  }

  // The worker keeps the task it has; only new workers are not given it.
  closeTask() {
    this.openTask = null;
  }

  bmp() {
    if (this.failure) return Promise.resolve(null);
    return new Promise((resolve) => {
      this.bmpWaiting = resolve;
      this.worker.postMessage({ type: "bmp" });
    });
  }
}
