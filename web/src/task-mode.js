// A task open on the page: its title and instruction above the editor, its target faintly over
// the picture (a switch hides it), and after each run drawn from a cleared picture with the
// task's move limit, the verdict, with the difference drawn over the picture: that the picture
// matches, or what is wrong with it and at which command (verdict-view.js). A verdict is of the
// program as it was run: it goes as soon as the program or the picture changes. A verdict that
// does not match counts as an attempt, which opens the task's hints and, after enough of them,
// its solution (task-help.js); a match ticks the task, by its id, in the "Úlohy" menu.
import builtInLessons from "built-in-lessons";
import builtInTasks from "built-in-tasks";
import { keepTask, forgetTask } from "./kept-task.js";
import { SolvedTasks } from "./solved-tasks.js";
import { TaskHelp } from "./task-help.js";
import { inCurrentLanguage, t } from "./texts.js";
import { PICTURE_SIZE } from "./picture-size.js";
import { VerdictView } from "./verdict-view.js";

function paint(canvas, pixels) {
  const image = new ImageData(new Uint8ClampedArray(pixels.buffer), PICTURE_SIZE, PICTURE_SIZE);
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function wipe(canvas) {
  canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
}

export class TaskMode {
  // elements: panel, title, instruction, showTarget, close, verdict, target, difference, menu,
  // help (TaskHelp's elements). opened(task) is told of a task just opened (the page sets its
  // move limit); judged({ matches, attempts }) of each verdict on a picture; editor() gives the
  // editor's view, whose program a verdict speaks of.
  constructor({ drawing, status, elements, opened, judged, editor }) {
    Object.assign(this, { drawing, status, opened, judged }, elements);
    this.verdictView = new VerdictView(elements.verdict, editor);
    this.help = new TaskHelp(elements.help);
    this.solved = new SolvedTasks();
    this.task = null;
    this.builtInId = null;
    this.attempts = 0;
    // The task as kept for a reload; null for a lesson's task, which its lesson keeps.
    this.keptFile = null;
    // Counts the changes of program and picture: a judgement of an older one is not shown.
    this.changes = 0;
    this.builtIn = builtInTasks.map(({ id, file }) => ({
      id,
      file,
      title: JSON.parse(file).title,
    }));
    this.showTarget.addEventListener("change", () => {
      this.target.hidden = !this.showTarget.checked;
    });
    this.lessons = builtInLessons.map(({ id, file }) => ({
      id,
      file,
      title: JSON.parse(file).title,
    }));
    this.fillMenu();
  }

  isOpen() {
    return this.task !== null;
  }

  // The built-in tasks, each ticked once solved, then a group of the built-in lessons, whose
  // values begin with "lesson:".
  fillMenu() {
    const [first] = this.menu.options;
    this.menu.replaceChildren(first);
    for (const { id, title } of this.builtIn) {
      const option = new Option(inCurrentLanguage(title), id);
      if (this.solved.has(id)) option.textContent += " ✓";
      this.menu.append(option);
    }
    const lessons = document.createElement("optgroup");
    lessons.label = t("lessons");
    for (const { id, title } of this.lessons) {
      lessons.append(new Option(inCurrentLanguage(title), `lesson:${id}`));
    }
    this.menu.append(lessons);
  }

  builtInFile(id) {
    return this.builtIn.find((task) => task.id === id)?.file ?? null;
  }

  builtInLesson(id) {
    return this.lessons.find((lesson) => lesson.id === id)?.file ?? null;
  }

  // Opens a task file's bytes, named name for an error; builtInId names a built-in task, and
  // attempts are those the task has had so far. A task of a lesson (inLesson) is kept by the
  // lesson, not on its own. Resolves with whether it opened; where not, the status says why.
  async open(bytes, name, { builtInId = null, attempts = 0, inLesson = false } = {}) {
    const answer = await this.drawing.task(bytes, name);
    if (!answer.ok) {
      if (answer.errors) this.status.show("taskBroken", { errors: answer.errors });
      return false;
    }
    this.task = answer.task;
    this.builtInId = builtInId;
    this.attempts = attempts;
    this.help.show(this.task, attempts);
    this.changed();
    paint(this.target, answer.target);
    this.target.hidden = !this.showTarget.checked;
    this.panel.hidden = false;
    document.body.dataset.task = "open";
    this.relabel();
    this.keptFile = inLesson ? null : new TextDecoder().decode(bytes);
    if (inLesson) forgetTask();
    else keepTask(this.keptFile, builtInId, attempts);
    this.opened(this.task);
    return true;
  }

  close() {
    this.task = null;
    this.builtInId = null;
    this.keptFile = null;
    this.help.hide();
    this.changed();
    this.drawing.closeTask();
    this.panel.hidden = true;
    wipe(this.target);
    delete document.body.dataset.task;
    forgetTask();
  }

  // The program or the picture changed: what was said of them is no longer so.
  changed() {
    ++this.changes;
    this.verdict.hidden = true;
    this.verdictView.clear();
    this.difference.hidden = true;
  }

  // Before a run: how the judgement of its end is to be made. wasClear tells whether the picture
  // was as Clear leaves it.
  runStarting(wasClear, moveLimit) {
    this.changed();
    return { wasClear, moveLimit, changes: this.changes };
  }

  // After the run started with runStarting's answer: the verdict, or why none can be given.
  // Resolves once it is shown.
  async runEnded(result, { wasClear, moveLimit, changes }) {
    if (!this.task || !result.ok || result.stopped || result.cleared) return;
    if (!wasClear) {
      this.say(["verdictNeedsClear", {}]);
    } else if (moveLimit !== this.task.moveLimit) {
      this.say(["verdictMoveLimit", { limit: this.task.moveLimit }]);
    } else {
      const judgement = await this.drawing.ask({ type: "judge" });
      if (!judgement.ok || changes !== this.changes || !this.task) return;
      if (judgement.matches) {
        this.say(["verdictMatches", {}]);
      } else {
        paint(this.difference, judgement.overlay);
        this.difference.hidden = false;
        this.verdictView.diagnose(judgement.diagnosis);
        this.verdict.hidden = false;
      }
      // The counts behind the verdict, for whoever compares them with turtle-render's.
      Object.assign(this.verdict.dataset, {
        missing: judgement.missing,
        extra: judgement.extra,
        cell: judgement.cell,
      });
      this.counted(judgement.matches);
    }
    this.verdictShownAt = performance.now();
  }

  // A verdict on a picture: a match ticks the task, anything else is one more attempt.
  counted(matches) {
    const id = this.task.id || this.builtInId;
    if (matches && id && !this.solved.has(id)) {
      this.solved.add(id);
      this.fillMenu();
    }
    if (!matches) {
      ++this.attempts;
      this.help.attempted(this.attempts);
      if (this.keptFile !== null) keepTask(this.keptFile, this.builtInId, this.attempts);
    }
    this.judged?.({ matches, attempts: this.attempts });
  }

  say([key, values]) {
    this.verdictView.say(key, values);
    this.verdict.hidden = false;
  }

  relabel() {
    this.fillMenu();
    this.verdictView.relabel();
    this.help.relabel();
    if (!this.task) return;
    this.title.textContent = t("taskNamed", { title: inCurrentLanguage(this.task.title) });
    this.instruction.textContent = inCurrentLanguage(this.task.instruction);
  }
}
