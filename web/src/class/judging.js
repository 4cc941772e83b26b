// The class view's own worker (class/class-worker.js): the open task's file is opened in it once,
// the class is taken in there, then each pupil's program is drawn alone and judged there
// (task-engine.js's "judge-program"), so that the pupil's picture in the page's worker is neither
// disturbed nor held up. Programs are judged one at a time, in the order asked.
import { failedToLoad } from "../worker-start.js";
import { WorkerRequests } from "../worker-requests.js";

const WORKER_SCRIPT = "class-worker.js";

export class ClassJudging {
  constructor(compiled) {
    this.compiled = compiled;
    this.worker = null;
    this.requests = new WorkerRequests();
  }

  // Opens a task file ({ bytes, name }) in a new worker, ending one that judged another class.
  // Resolves with the worker's answer: { ok, task } or { ok: false, errors }.
  async open(taskFile) {
    this.end();
    let module;
    try {
      module = await this.compiled;
    } catch (error) {
      return { ok: false, engineFailed: String(error?.message ?? error) };
    }
    const worker = new Worker(WORKER_SCRIPT);
    worker.onmessage = ({ data }) => {
      if (worker !== this.worker) return;
      if (data.type === "failed") this.requests.endAll({ ok: false, engineFailed: data.error });
      else this.requests.answered(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker !== this.worker) return;
      const why = failedToLoad(event) ? WORKER_SCRIPT : event.message;
      this.requests.endAll({ ok: false, engineFailed: why });
    };
    this.worker = worker;
    worker.postMessage({ type: "engine", module });
    return this.ask({ type: "task", bytes: taskFile.bytes.slice(), name: taskFile.name });
  }

  // Resolves with the program's verdict: { ok, matches, missing, extra, picture } (picture: the
  // program's picture with the difference over it), or { ok: false, error }.
  judge(bytes) {
    const source = bytes.slice();
    return this.ask({ type: "judge-program", source }, [source.buffer]);
  }

  // Resolves with the class taken in from its sources ([{ path, file }]), as
  // class/intake-handler.js answers, or { ok: false, error }.
  takeClass(sources) {
    return this.ask({ type: "take-class", sources });
  }

  // Resolves with the index in judged ([{ matches, missing, extra, failed }], a pupil's judged
  // programs) of the one the pupil is judged by, -1 for none or a worker that ended.
  async best(judged) {
    const answer = await this.ask({ type: "class-best", judged });
    return answer.best ?? -1;
  }

  // Resolves with the lesson file's ({ bytes, name }) tasks: { ok, lesson: { id, title, tasks:
  // [{ id, title, file }] } } (file: the task's own task file as text), or { ok: false, errors }.
  lessonTasks({ bytes, name }) {
    return this.ask({ type: "lesson-tasks", bytes: bytes.slice(), name });
  }

  // Resolves with which task each of a pupil's files counts for and which file stands for each
  // task, { ok, task_of_file, file_of_task }, as web/engine/ClassIntakeEngine.cpp tells.
  lessonFiles(lesson) {
    return this.ask({ type: "lesson-files", lesson });
  }

  ask(message, transfer = []) {
    if (!this.worker) return Promise.resolve({ ok: false, ended: true });
    return this.requests.send(this.worker, message, transfer);
  }

  // Ends the worker; what it was still asked resolves as ended.
  end() {
    this.worker?.terminate();
    this.worker = null;
    this.requests.endAll({ ok: false, ended: true });
  }
}
