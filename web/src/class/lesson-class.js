// The class view against a lesson: each of the lesson's tasks opened in a worker of its own, a few
// at a time, each pupil's program judged against every task, and the engine's rule (classwork's
// LessonWork, as turtle-render --compare LESSON uses it) telling which file stands for each task;
// shown as a table of pupils and tasks, a row per pupil, which a teacher reads at a glance on a
// small screen where a card per pupil and task would not fit.
import { ClassJudging } from "./judging.js";
import { currentLanguage, inCurrentLanguage, t } from "../texts.js";
import { inClassOrder } from "./order.js";

const encoder = new TextEncoder();

// Tasks judged at once, each in a worker of its own: a lesson may have a hundred tasks, and a
// worker holds an engine of its own.
const AT_ONCE = 4;

export class LessonClass {
  constructor(compiled) {
    this.compiled = compiled;
    this.lesson = null;
    this.workers = new Set();
    this.rows = [];
  }

  // Opens the lesson ({ id, title, tasks }, as ClassJudging.lessonTasks answers).
  open(lesson) {
    this.end();
    this.lesson = lesson;
  }

  // Judges every program of the pupils (as class/pupil-records.js records them) against every
  // task, AT_ONCE tasks at a time, then makes each pupil's row from the files that the engine's
  // rule (rules.lessonFiles) picks for the tasks. progress(number, count) is told of each
  // program judged. Resolves with { ok }, or with why a task cannot be opened.
  async judgeClass(pupils, rules, progress) {
    const lesson = this.lesson;
    const programs = pupils.flatMap((pupil) => pupil.files.filter((file) => file.isProgram));
    const verdicts = new Map(programs.map((file) => [file, []]));
    const count = programs.length * lesson.tasks.length;
    let next = 0;
    let judged = 0;
    let failed = null;
    const judgeTasks = async () => {
      while (next < lesson.tasks.length && !failed) {
        const at = next++;
        const task = lesson.tasks[at];
        const worker = new ClassJudging(this.compiled);
        this.workers.add(worker);
        const opened = await worker.open({ bytes: encoder.encode(task.file), name: task.id });
        if (!opened.ok) failed = opened;
        for (const file of failed ? [] : programs) {
          verdicts.get(file)[at] = await worker.judge(file.bytes);
          progress(++judged, count);
        }
        worker.end();
        this.workers.delete(worker);
      }
    };
    await Promise.all(Array.from({ length: Math.min(AT_ONCE, lesson.tasks.length) }, judgeTasks));
    if (failed) return failed;
    if (lesson !== this.lesson) return { ok: false, ended: true };
    for (const pupil of pupils) {
      this.rows.push(await this.rowOf(pupil, verdicts, rules));
    }
    return { ok: true };
  }

  // A pupil's row: the cell of each task, from the file that stands for it.
  async rowOf(pupil, verdicts, rules) {
    const programs = pupil.files.filter((file) => file.isProgram);
    const told = await rules.lessonFiles({
      tasks: this.lesson.tasks.map(({ id, title }) => ({ id, titles: [title.cs, title.en] })),
      files: programs.map((file) => ({
        file: file.file,
        judged: verdicts.get(file).every((verdict) => verdict.ok)
          ? verdicts.get(file).map(({ matches, missing, extra }) => ({ matches, missing, extra }))
          : [],
      })),
    });
    const cells = this.lesson.tasks.map((task, at) => {
      const chosen = told.ok ? told.file_of_task[at] : -1;
      if (chosen < 0) return { state: "none" };
      const file = programs[chosen];
      const verdict = verdicts.get(file)[at];
      if (!verdict.ok) return { state: "failed", file: file.file };
      if (verdict.matches) return { state: "matches", file: file.file };
      return { state: "differs", file: file.file, word: verdict.diagnosis?.word };
    });
    return { name: pupil.name, number: pupil.number, cells };
  }

  // The table of the rows so far, by name in the page's language's collation.
  table() {
    const table = document.createElement("table");
    table.id = "class-lesson";
    const head = table.createTHead().insertRow();
    const header = (text) => {
      const cell = document.createElement("th");
      cell.textContent = text;
      head.append(cell);
    };
    header(t("lessonPupil"));
    for (const task of this.lesson.tasks) header(inCurrentLanguage(task.title) || task.id);
    header(t("lessonSolved"));
    const body = table.createTBody();
    for (const row of inClassOrder(this.rows, "name", currentLanguage())) {
      const line = body.insertRow();
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = row.number ? `${row.name} (${row.number})` : row.name;
      line.append(name);
      for (const cell of row.cells) {
        const shown = line.insertCell();
        shown.className = cell.state;
        if (cell.file) shown.title = cell.file;
        shown.textContent = cellWord(cell);
      }
      const solved = row.cells.filter((cell) => cell.state === "matches").length;
      line.insertCell().textContent = `${solved}/${row.cells.length}`;
    }
    return table;
  }

  end() {
    for (const worker of this.workers) worker.end();
    this.workers.clear();
    this.lesson = null;
    this.rows = [];
  }
}

// A cell's word: a tick, the diagnosis in a word or two, or what there is instead of a verdict.
function cellWord(cell) {
  if (cell.state === "matches") return "✓";
  if (cell.state === "failed") return t("lessonNotDrawn");
  if (cell.state === "none") return t("lessonNoFile");
  return cell.word ? inCurrentLanguage(cell.word) : t("lessonDiffers");
}
