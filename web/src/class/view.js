// The class view: a class's work, as a ZIP (as Moodle downloads it), a folder or files, chosen or
// dropped onto the view; its pupils named and their programs picked by the engine, each program
// drawn alone and judged against the open task in a worker of its own and checked for its
// findings; a card for each pupil with the best program's picture (with its difference), verdict,
// diagnosis and count of findings, and the pupil's other files; the ZIP's notes above the grid.
// The cards go in the order the teacher chooses. Choosing a program opens it in the editor. Once
// the class is judged, its results, Moodle's grades and the pupils' feedback can be downloaded
// (class/class-downloads.js). Nothing leaves the browser but as a file the teacher saves.
import { ClassDownloads } from "./class-downloads.js";
import { ClassJudging } from "./judging.js";
import { LessonClass } from "./lesson-class.js";
import { classSources, droppedSources } from "./files.js";
import { CLASS_ORDERS, inClassOrder } from "./order.js";
import { labelCard, pupilCard } from "./pupil-card.js";
import { pupilRecord, shownVerdict } from "./pupil-records.js";
import { Checking } from "../checking.js";
import { currentLanguage, inCurrentLanguage, t } from "../texts.js";
import { mayKeep } from "../browser-storage.js";

const ORDER_KEY = "turtledraw.classOrder";

const findingsOf = (report) => report.findings.length + report.findings_not_shown;

// The check's report of the program by language, as the class's records keep it.
const checksOf = (reports) =>
  Object.fromEntries(Object.entries(reports).map(([code, report]) => [code, report.sources[0]]));

function keptOrder() {
  if (!mayKeep) return CLASS_ORDERS[0];
  try {
    const kept = localStorage.getItem(ORDER_KEY);
    return CLASS_ORDERS.includes(kept) ? kept : CLASS_ORDERS[0];
  } catch {
    return CLASS_ORDERS[0];
  }
}

export class ClassView {
  // compiled: the engine's module, as the drawing worker compiled it; open(entry) opens a
  // pupil's program, { name, bytes }, in the editor.
  constructor({ compiled, open }) {
    const $ = (id) => document.getElementById(id);
    this.dialog = $("class-view");
    this.grid = $("class-grid");
    this.notes = $("class-notes");
    this.status = $("class-status");
    this.taskLine = $("class-task");
    this.question = $("class-question");
    this.orderChoice = $("class-order");
    this.judging = new ClassJudging(compiled);
    this.lessonClass = new LessonClass(compiled);
    this.checking = new Checking(compiled);
    this.open = open;
    this.taskFile = null;
    this.lessonFile = null;
    this.task = null;
    this.opening = Promise.resolve();
    // The class's results, a record per pupil judged so far (class/pupil-records.js), for the grid
    // and the downloads; and the notes of what could not be read, as class/intake-handler.js
    // gives them.
    this.pupils = [];
    this.zipNotes = [];
    // Each pupil's card, made once.
    this.cards = new WeakMap();
    // What the status line says, as a text's name and values; nothing until the view is shown.
    this.state = { key: "", values: {} };
    // Each choice of files starts a new round; an older round's answers are dropped.
    this.round = 0;
    this.downloads = new ClassDownloads({
      ask: (message, transfer) => this.judging.ask(message, transfer),
      pupils: () => this.orderedPupils(),
      taskTitle: () => (this.task ? inCurrentLanguage(this.task.title) : ""),
    });

    for (const [button, input] of [
      ["class-files", "class-files-input"],
      ["class-folder", "class-folder-input"],
    ]) {
      $(button).addEventListener("click", () => $(input).click());
      $(input).addEventListener("change", () => {
        const sources = classSources($(input).files);
        $(input).value = "";
        this.judgeAll(sources);
      });
    }
    this.dialog.addEventListener("dragover", (event) => {
      if (!event.dataTransfer?.types.includes("Files")) return;
      event.preventDefault();
      this.dialog.classList.add("dropping");
    });
    this.dialog.addEventListener("dragleave", (event) => {
      if (!this.dialog.contains(event.relatedTarget)) this.dialog.classList.remove("dropping");
    });
    this.dialog.addEventListener("drop", async (event) => {
      event.preventDefault();
      this.dialog.classList.remove("dropping");
      this.judgeAll(await droppedSources(event.dataTransfer));
    });
    this.orderChoice.value = keptOrder();
    this.orderChoice.addEventListener("change", () => {
      try {
        if (mayKeep) localStorage.setItem(ORDER_KEY, this.orderChoice.value);
      } catch {
        // A browser that keeps nothing still orders the grid as chosen.
      }
      this.render();
    });
    $("class-close").addEventListener("click", () => this.dialog.close());
    $("class-question-open").addEventListener("click", () => this.answerQuestion(true));
    $("class-question-keep").addEventListener("click", () => this.answerQuestion(false));
    this.dialog.addEventListener("close", () => this.answerQuestion(false));
  }

  // Shows the view for the task file open in the page ({ bytes, name }) and, in lesson mode, the
  // lesson's file (likewise), against which the class is then judged; a task other than the last
  // one's starts with an empty grid.
  async show(taskFile, lessonFile = null) {
    this.lessonFile = lessonFile;
    if (taskFile !== this.taskFile) {
      ++this.round;
      this.taskFile = taskFile;
      this.task = null;
      this.lessonClass.end();
      this.pupils = [];
      this.zipNotes = [];
      this.downloads.allow(false);
      this.render();
      this.say("classChoose");
      this.opening = this.openTask(taskFile);
    }
    await this.opening;
    this.relabel();
    if (!this.dialog.open) this.dialog.showModal();
  }

  async openTask(taskFile) {
    const answer = await this.judging.open(taskFile);
    if (taskFile !== this.taskFile) return;
    if (answer.ok) this.task = answer.task;
    else if (answer.errors) this.say("taskBroken", { errors: answer.errors });
    else this.say("engineFailed", { message: answer.engineFailed });
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }

  // The class's records (class/pupil-records.js) in the grid's order.
  orderedPupils() {
    return inClassOrder(this.pupils, this.orderChoice.value, currentLanguage());
  }

  // Asks before a pupil's program replaces the one in the editor; resolves with the answer. The
  // view closed while it asks keeps the editor's program.
  askToReplace(name) {
    this.answerQuestion(false);
    this.asking = name;
    this.relabelQuestion();
    this.question.hidden = false;
    document.getElementById("class-question-keep").focus();
    return new Promise((resolve) => {
      this.answering = resolve;
    });
  }

  answerQuestion(opening) {
    const resolve = this.answering;
    if (!resolve) return;
    this.answering = null;
    this.asking = null;
    this.question.hidden = true;
    resolve(opening);
  }

  relabelQuestion() {
    if (!this.asking) return;
    const name = this.asking;
    document.getElementById("class-question-text").textContent = t("classReplace", { name });
    document.getElementById("class-question-open").textContent = t("classReplaceOpen", { name });
  }

  // Takes the class in, then judges its programs one after another, each drawn while it is
  // checked, and shows each pupil's card as soon as the pupil's programs are judged.
  async judgeAll(sources) {
    const round = ++this.round;
    this.pupils = [];
    this.zipNotes = [];
    this.downloads.allow(false);
    this.render();
    if (sources.length === 0) {
      this.say("classNone");
      return;
    }
    await this.opening;
    if (round !== this.round || !this.task) return;
    // A lesson file among the class's files, or else the lesson open in the page: the class is
    // judged against its tasks.
    const lessonSource = sources.find(({ path }) => path.toLowerCase().endsWith(".lesson"));
    const lessonFile = lessonSource
      ? { bytes: new Uint8Array(await lessonSource.file.arrayBuffer()), name: lessonSource.path }
      : this.lessonFile;
    if (lessonFile) {
      const read = await this.judging.lessonTasks(lessonFile);
      if (round !== this.round) return;
      if (!read.ok) {
        this.say("taskBroken", { errors: read.errors ?? { en: read.engineFailed ?? "" } });
        return;
      }
      this.lessonClass.open(read.lesson);
      this.relabel();
      return this.judgeLesson(
        round,
        sources.filter((source) => source !== lessonSource),
      );
    }
    this.lessonClass.end();
    this.say("classReading");
    const taken = await this.judging.takeClass(sources);
    if (round !== this.round) return;
    if (!taken.ok) {
      this.say("classTakeFailed", { message: taken.error ?? taken.engineFailed ?? "" });
      return;
    }
    this.zipNotes = taken.notes;
    const pupils = taken.pupils.map(pupilRecord);
    if (pupils.length === 0) {
      this.render();
      this.say("classNone");
      return;
    }
    const programs = (pupil) => pupil.files.filter((file) => file.isProgram).length;
    const count = pupils.reduce((sum, pupil) => sum + programs(pupil), 0);
    // Those with nothing to judge are shown at once, and the grid laid out once for them all.
    this.pupils = pupils.filter((pupil) => programs(pupil) === 0);
    this.render();
    let number = 0;
    for (const pupil of pupils.filter((one) => programs(one) > 0)) {
      for (const file of pupil.files.filter((one) => one.isProgram)) {
        this.say("classJudging", { number: ++number, count });
        file.verdict = await this.judgeOne(file.bytes);
        if (round !== this.round) return;
      }
      pupil.best = await this.bestOf(pupil);
      if (round !== this.round) return;
      this.pupils.push(pupil);
      this.render();
    }
    const matching = this.pupils.filter((pupil) => shownVerdict(pupil)?.matches).length;
    this.say("classDone", { matching, count: this.pupils.length });
    this.downloads.allow(true);
  }

  // Against the open lesson: a row per pupil in the table, in place of the cards.
  async judgeLesson(round, sources) {
    this.say("classReading");
    const taken = await this.judging.takeClass(sources);
    if (round !== this.round) return;
    if (!taken.ok) {
      this.say("classTakeFailed", { message: taken.error ?? taken.engineFailed ?? "" });
      return;
    }
    this.zipNotes = taken.notes;
    this.render();
    const judged = await this.lessonClass.judgeClass(
      taken.pupils.map(pupilRecord),
      this.judging,
      (number, count) => round === this.round && this.say("classJudging", { number, count }),
    );
    if (round !== this.round) return;
    if (!judged.ok) {
      this.say("taskBroken", { errors: judged.errors ?? { en: judged.engineFailed ?? "" } });
      return;
    }
    this.render();
    const solved = this.lessonClass.rows.filter((row) =>
      row.cells.every((cell) => cell.state === "matches"),
    ).length;
    this.say("lessonDone", { solved, count: this.lessonClass.rows.length });
  }

  // The index of the pupil's program that the pupil is judged by, as the engine picks it.
  async bestOf(pupil) {
    const judged = pupil.files.filter((file) => file.verdict);
    const best = await this.judging.best(
      judged.map(({ verdict: { matches, missing, extra, error } }) => ({
        matches: Boolean(matches),
        missing: missing ?? 0,
        extra: extra ?? 0,
        failed: error !== undefined,
      })),
    );
    return best < 0 ? -1 : pupil.files.indexOf(judged[best]);
  }

  // A program's verdict, as class/pupil-records.js records it.
  async judgeOne(bytes) {
    const { moveLimit } = this.task;
    const [judged, checked] = await Promise.all([
      this.judging.judge(bytes),
      this.checking.check(bytes.slice(), moveLimit),
    ]);
    // The count is the same in every language's report.
    const [report] = Object.values(checked?.reports ?? {});
    const findings = report ? findingsOf(report.sources[0]) : undefined;
    const checks = report ? checksOf(checked.reports) : undefined;
    if (!judged.ok) return { error: judged.error ?? judged.engineFailed ?? "", findings, checks };
    const { matches, missing, extra, diagnosis, picture } = judged;
    return { matches, missing, extra, findings, diagnosis, picture, checks };
  }

  say(key, values = {}) {
    this.state = { key, values };
    this.status.textContent = key ? t(key, values) : "";
  }

  // Lays the grid out in the order chosen, each pupil's card made once and moved into place.
  render() {
    const cards = this.orderedPupils().map((pupil) => {
      if (!this.cards.has(pupil)) {
        const open = ({ file, bytes }) => this.open({ name: file, bytes });
        this.cards.set(pupil, pupilCard(pupil, open));
      }
      return this.cards.get(pupil);
    });
    this.grid.replaceChildren(...cards);
    document.getElementById("class-lesson")?.remove();
    this.grid.hidden = Boolean(this.lessonClass.lesson);
    if (this.lessonClass.lesson) this.grid.before(this.lessonClass.table());
    this.notes.replaceChildren(
      ...this.zipNotes.map((note) => {
        const item = document.createElement("li");
        item.textContent = t(note.key, note.values);
        return item;
      }),
    );
    this.notes.hidden = this.zipNotes.length === 0;
  }

  // Every text in the page's language, the grid's included.
  relabel() {
    this.say(this.state.key, this.state.values);
    this.relabelQuestion();
    const shown = this.lessonClass.lesson ?? this.task;
    const title = shown ? inCurrentLanguage(shown.title) : "";
    this.taskLine.textContent = title ? t("taskNamed", { title }) : "";
    this.render();
    for (const pupil of this.pupils) labelCard(pupil, this.cards.get(pupil));
    this.downloads.relabel();
  }
}
