// Requests to a worker that answers each by its id: a request resolves with the worker's answer
// of the same id, or, once the worker is gone, with the answer that says why.
export class WorkerRequests {
  constructor() {
    this.awaited = new Map();
    this.lastId = 0;
  }

  send(worker, message, transfer = []) {
    const id = ++this.lastId;
    return new Promise((resolve) => {
      this.awaited.set(id, resolve);
      worker.postMessage({ ...message, id }, transfer);
    });
  }

  // Whether the worker's message answers a request; that request resolves with it.
  answered(data) {
    const resolve = this.awaited.get(data.id);
    if (!resolve) return false;
    this.awaited.delete(data.id);
    resolve(data);
    return true;
  }

  endAll(answer) {
    for (const resolve of this.awaited.values()) resolve(answer);
    this.awaited.clear();
  }
}
