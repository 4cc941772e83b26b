// The drawing worker seen from the page: runs go to it; Stop ends it and starts a new one, which
// takes the picture and pen of the frame shown last. The first worker was started before the
// page's script ran and compiles the engine; later ones take its compiled module.
export class Drawing {
  constructor(picture, firstWorker) {
    this.picture = picture;
    this.running = null;
    this.module = null;
    // The engine's compiled module, for the checking worker.
    this.compiled = new Promise((resolve, reject) => {
      this.compiledArrived = resolve;
      this.compiledFailed = reject;
    });
    // Whoever waits for it sees the failure; nobody need be waiting.
    this.compiled.catch(() => {});
    this.start(firstWorker);
  }

  start(worker = this.newWorker()) {
    // What an ended worker had already sent is no longer the page's.
    worker.onmessage = ({ data }) => {
      if (worker === this.worker) this.received(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker === this.worker) this.finish({ ok: false, error: event.message });
    };
    this.worker = worker;
    // Asked of every new worker until one answers: the first may be stopped before it does.
    if (!this.module) worker.postMessage({ type: "compiled" });
  }

  newWorker() {
    const worker = new Worker("draw-worker.js");
    worker.postMessage({ type: "engine", module: this.module });
    return worker;
  }

  received(data) {
    if (data.type === "compiled") {
      this.module = data.module;
      this.compiledArrived(data.module);
    } else if (data.type === "frame") {
      this.picture.offer(data);
    } else if (data.type === "done") {
      this.picture.show(data);
      this.finish(data);
    } else if (data.type === "failed") {
      this.failure = data.error;
      this.compiledFailed(data.error);
      this.bmpWaiting?.(null);
      this.bmpWaiting = null;
      this.finish({ ok: false, engineFailed: data.error });
    } else if (data.type === "bmp") {
      this.bmpWaiting?.(data.bytes);
      this.bmpWaiting = null;
    }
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
    return new Promise((resolve) => {
      this.running = resolve;
      this.worker.postMessage({ type: "run", ...request }, [request.source.buffer]);
    });
  }

  stop() {
    if (!this.isRunning()) return;
    this.worker.terminate();
    this.picture.dropPending();
    this.start();
    const { pixels, pen } = this.picture.shown;
    this.worker.postMessage({ type: "load", pixels: pixels.slice(), pen });
    this.finish({ ok: true, stopped: true });
  }

  // As the window's Clear; a run is stopped first.
  clear() {
    this.stop();
    this.picture.clear();
    this.worker.postMessage({ type: "clear" });
  }

  // Puts the page's picture and pen into the worker: a step starts from the picture it had.
  load(shown) {
    this.picture.show(shown);
    this.worker.postMessage({ type: "load", pixels: shown.pixels.slice(), pen: shown.pen });
  }

  bmp() {
    return new Promise((resolve) => {
      this.bmpWaiting = resolve;
      this.worker.postMessage({ type: "bmp" });
    });
  }
}
