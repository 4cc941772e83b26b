// The class view against a lesson: each of the lesson's tasks opened in a worker of its own, each
// pupil's program judged against every task at once, and the engine's rule (classwork's
// LessonWork, as turtle-render --compare LESSON uses it) telling which file stands for each task;
// shown as a table of pupils and tasks, a row per pupil, which a teacher reads at a glance on a
// small screen where a card per pupil and task would not fit.
import { ClassJudging } from "./judging.js";
import { currentLanguage, inCurrentLanguage, t } from "../texts.js";
import { inClassOrder } from "./order.js";

const encoder = new TextEncoder();

export class LessonClass {
  constructor(compiled) {
    this.compiled = compiled;
    this.lesson = null;
    this.workers = [];
    this.rows = [];
  }

  // Opens the lesson ({ id, title, tasks }, as ClassJudging.lessonTasks answers), a worker
  // per task; resolves with { ok } or with why a task cannot be opened.
  async open(lesson) {
    this.end();
    this.lesson = lesson;
    this.workers = lesson.tasks.map(() => new ClassJudging(this.compiled));
    const answers = await Promise.all(
      lesson.tasks.map((task, at) =>
        this.workers[at].open({ bytes: encoder.encode(task.file), name: `${task.id}.task` }),
      ),
    );
    return answers.find((answer) => !answer.ok) ?? { ok: true };
  }

  // A pupil's row (pupil: as class/pupil-records.js records it): each program against every
  // task, then the cell of each task, from the file that the engine's rule picks for it.
  async judgePupil(pupil, rules) {
    const programs = pupil.files.filter((file) => file.isProgram);
    const verdicts = [];
    for (const file of programs) {
      verdicts.push(await Promise.all(this.workers.map((worker) => worker.judge(file.bytes))));
    }
    const told = await rules.lessonFiles({
      tasks: this.lesson.tasks.map(({ id, title }) => ({ id, titles: [title.cs, title.en] })),
      files: programs.map((file, at) => ({
        file: file.file,
        judged: verdicts[at].every((verdict) => verdict.ok)
          ? verdicts[at].map(({ matches, missing, extra }) => ({ matches, missing, extra }))
          : [],
      })),
    });
    const cells = this.lesson.tasks.map((task, at) => {
      const chosen = told.ok ? told.file_of_task[at] : -1;
      if (chosen < 0) return { state: "none" };
      const verdict = verdicts[chosen][at];
      const file = programs[chosen].file;
      if (!verdict.ok) return { state: "failed", file };
      if (verdict.matches) return { state: "matches", file };
      return { state: "differs", file, word: verdict.diagnosis?.word };
    });
    const row = { name: pupil.name, number: pupil.number, cells };
    this.rows.push(row);
    return row;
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
    this.workers = [];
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
