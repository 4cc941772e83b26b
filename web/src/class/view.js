// The class view: many pupils' program files, chosen at once or as a folder, each drawn alone
// and judged against the open task in a worker of its own and checked for its findings, shown
// as a grid of small pictures (each with its difference) with the file's name, the verdict, what
// is wrong with a picture that does not match and at which command, and the count of findings,
// the largest differences first. Choosing one opens its program in the editor. Once the class is
// judged, its results, Moodle's grades and the pupils' feedback can be downloaded
// (class/class-downloads.js). Nothing leaves the browser but as a file the teacher saves.
import { ClassDownloads } from "./class-downloads.js";
import { ClassJudging } from "./judging.js";
import { readProgramFiles } from "./files.js";
import { inClassOrder } from "./order.js";
import { pupilOfEntry } from "./pupil-records.js";
import { diagnosisText, verdictText } from "./result-words.js";
import { Checking } from "../checking.js";
import { inCurrentLanguage, t } from "../texts.js";
import { drawThumbnail } from "../thumbnail.js";

// The thumbnails' own pixels: half the picture's, sharp when shown at about 170 px on a dense
// screen.
const THUMBNAIL_SIZE = 350;

const findingsOf = (report) => report.findings.length + report.findings_not_shown;

// The check's report of the program by language, as the class's records keep it.
const checksOf = (reports) =>
  Object.fromEntries(Object.entries(reports).map(([code, report]) => [code, report.sources[0]]));

export class ClassView {
  // compiled: the engine's module, as the drawing worker compiled it; open(entry) opens a
  // pupil's { name, bytes } in the editor.
  constructor({ compiled, open }) {
    const $ = (id) => document.getElementById(id);
    this.dialog = $("class-view");
    this.grid = $("class-grid");
    this.status = $("class-status");
    this.taskLine = $("class-task");
    this.question = $("class-question");
    this.judging = new ClassJudging(compiled);
    this.checking = new Checking(compiled);
    this.open = open;
    this.taskFile = null;
    this.task = null;
    this.opening = Promise.resolve();
    this.entries = [];
    // What the status line says, as a text's name and values; nothing until the view is shown.
    this.state = { key: "", values: {} };
    // Each choice of files starts a new round; an older round's answers are dropped.
    this.round = 0;
    this.downloads = new ClassDownloads({
      ask: (message, transfer) => this.judging.ask(message, transfer),
      pupils: () => this.pupils(),
      taskTitle: () => (this.task ? inCurrentLanguage(this.task.title) : ""),
    });

    for (const [button, input, fromFolder] of [
      ["class-files", "class-files-input", false],
      ["class-folder", "class-folder-input", true],
    ]) {
      $(button).addEventListener("click", () => $(input).click());
      $(input).addEventListener("change", async () => {
        const files = await readProgramFiles($(input).files, { fromFolder });
        $(input).value = "";
        this.judgeAll(files);
      });
    }
    $("class-close").addEventListener("click", () => this.dialog.close());
    $("class-question-open").addEventListener("click", () => this.answerQuestion(true));
    $("class-question-keep").addEventListener("click", () => this.answerQuestion(false));
    this.dialog.addEventListener("close", () => this.answerQuestion(false));
  }

  // Shows the view for the task file open in the page ({ bytes, name }); a task other than the
  // last one's starts with an empty grid.
  async show(taskFile) {
    if (taskFile !== this.taskFile) {
      ++this.round;
      this.taskFile = taskFile;
      this.task = null;
      this.entries = [];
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
  pupils() {
    return inClassOrder(this.entries).map((entry) => entry.pupil);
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

  // Judges the programs one after another, each drawn while it is checked, and shows each as
  // soon as it is judged.
  async judgeAll(files) {
    const round = ++this.round;
    this.entries = [];
    this.downloads.allow(false);
    this.render();
    if (files.length === 0) {
      this.say("classNone");
      return;
    }
    await this.opening;
    if (round !== this.round || !this.task) return;
    for (const [index, file] of files.entries()) {
      this.say("classJudging", { number: index + 1, count: files.length });
      const entry = await this.judgeOne(file);
      if (round !== this.round) return;
      this.entries.push(entry);
      this.render();
    }
    const matching = this.entries.filter((entry) => entry.matches).length;
    this.say("classDone", { matching, count: files.length });
    this.downloads.allow(true);
  }

  async judgeOne({ name, bytes }) {
    const { moveLimit } = this.task;
    const [verdict, checked] = await Promise.all([
      this.judging.judge(bytes),
      this.checking.check(bytes.slice(), moveLimit),
    ]);
    const entry = { name, bytes };
    // The count is the same in every language's report.
    const [report] = Object.values(checked?.reports ?? {});
    if (report) {
      entry.findings = findingsOf(report.sources[0]);
      entry.checks = checksOf(checked.reports);
    }
    if (!verdict.ok) {
      entry.error = verdict.error ?? verdict.engineFailed ?? "";
    } else {
      const { matches, missing, extra, diagnosis, picture } = verdict;
      entry.thumbnail = document.createElement("canvas");
      entry.thumbnail.width = entry.thumbnail.height = THUMBNAIL_SIZE;
      drawThumbnail(entry.thumbnail, picture);
      Object.assign(entry, { matches, missing, extra, diagnosis, picture });
    }
    entry.pupil = pupilOfEntry(entry);
    return entry;
  }

  say(key, values = {}) {
    this.state = { key, values };
    this.status.textContent = key ? t(key, values) : "";
  }

  // Lays the grid out in the class's order, each entry's card made once and moved into place.
  render() {
    const cards = inClassOrder(this.entries).map((entry) => {
      entry.card ??= this.card(entry);
      return entry.card;
    });
    this.grid.replaceChildren(...cards);
  }

  card(entry) {
    const item = document.createElement("li");
    item.className = entry.error ? "failed" : entry.matches ? "matches" : "differs";
    const button = document.createElement("button");
    button.type = "button";
    const name = document.createElement("span");
    name.className = "class-name";
    name.textContent = entry.name;
    const verdict = document.createElement("span");
    verdict.className = "class-verdict";
    const diagnosis = document.createElement("span");
    diagnosis.className = "class-diagnosis";
    const findings = document.createElement("span");
    findings.className = "class-findings";
    if (entry.thumbnail) {
      entry.thumbnail.setAttribute("role", "img");
      button.append(entry.thumbnail);
    }
    button.append(name, verdict);
    if (entry.diagnosis) {
      diagnosis.dataset.kind = entry.diagnosis.kind;
      button.append(diagnosis);
    }
    button.append(findings);
    button.addEventListener("click", () => this.open(entry));
    item.append(button);
    this.label(entry, this.parts(item));
    return item;
  }

  parts(card) {
    const part = (name) => card.querySelector(`.class-${name}`);
    return { verdict: part("verdict"), diagnosis: part("diagnosis"), findings: part("findings") };
  }

  label(entry, { verdict, diagnosis, findings }) {
    verdict.textContent = verdictText(entry);
    if (diagnosis) diagnosis.textContent = diagnosisText(entry.diagnosis);
    findings.classList.toggle("none", entry.findings === 0);
    findings.textContent =
      entry.findings === undefined
        ? ""
        : entry.findings === 0
          ? t("classNoFindings")
          : t("findingsCount", { count: entry.findings });
    entry.thumbnail?.setAttribute("aria-label", t("classPictureLabel", { name: entry.name }));
  }

  // Every text in the page's language, the grid's included.
  relabel() {
    this.say(this.state.key, this.state.values);
    this.relabelQuestion();
    const title = this.task ? inCurrentLanguage(this.task.title) : "";
    this.taskLine.textContent = title ? t("taskNamed", { title }) : "";
    for (const entry of this.entries) {
      if (entry.card) this.label(entry, this.parts(entry.card));
    }
    this.downloads.relabel();
  }
}
