// The page's task mode, lesson mode and task maker, each given its elements of index.html and
// what it needs of the page (page: editor(), currentBytes(), moveLimit(), taskOpened(task), and
// for the lesson openTask, showProgram, keepNow and restoreProgram, as lesson-mode.js tells).
import { LessonMode } from "./lesson-mode.js";
import { BrowserLessonProgress } from "./lesson-progress.js";
import { TaskMaker } from "./task-maker.js";
import { TaskMode } from "./task-mode.js";
import { WorksheetPrint } from "./worksheet-print.js";

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();

// store: where the lesson's progress is kept (lesson-progress.js), the browser's by default.
export function createTaskParts({ drawing, status, page, store = new BrowserLessonProgress() }) {
  const taskMode = new TaskMode({
    drawing,
    status,
    elements: {
      panel: $("task"),
      title: $("task-title"),
      instruction: $("task-instruction"),
      showTarget: $("show-target"),
      verdict: $("verdict"),
      target: $("target"),
      difference: $("difference"),
      menu: $("tasks"),
      help: {
        hints: $("hints"),
        nextHint: $("next-hint"),
        showSolution: $("show-solution"),
        solution: $("solution"),
      },
    },
    opened: page.taskOpened,
    judged: (verdict) => lessonMode.judged(verdict),
    editor: page.editor,
  });

  const lessonMode = new LessonMode({
    drawing,
    status,
    store,
    elements: {
      panel: $("lesson"),
      title: $("lesson-title"),
      introduction: $("lesson-introduction"),
      list: $("lesson-tasks"),
      count: $("lesson-count"),
      next: $("lesson-next"),
      link: $("lesson-link"),
      linkField: $("lesson-link-field"),
      leave: $("lesson-leave"),
    },
    page: {
      openTask: page.openTask,
      showProgram: page.showProgram,
      keepNow: page.keepNow,
      closeTask: () => taskMode.close(),
      restoreProgram: page.restoreProgram,
    },
  });

  const taskMaker = new TaskMaker({
    drawing,
    elements: {
      dialog: $("task-maker"),
      title: $("task-maker-title"),
      instruction: $("task-maker-instruction"),
      hints: $("task-maker-hints"),
      solution: $("task-maker-solution"),
      solutionAfter: $("task-maker-solution-after"),
      solutionWarning: $("task-maker-solution-warning"),
      colour: $("task-maker-colour"),
      make: $("task-maker-make"),
      close: $("task-maker-close"),
      status: $("task-maker-status"),
      linkField: $("task-link"),
      save: $("task-download"),
      teachersCopy: $("teachers-copy"),
    },
    currentBytes: page.currentBytes,
    moveLimit: page.moveLimit,
    hasWorksheet: () => worksheetFiles().length > 0,
  });

  // The worksheet of the open lesson, or else of the open task; the task panel's button prints
  // the open task alone, and the teacher's copy is offered in the task maker.
  const worksheet = new WorksheetPrint({ drawing, status, section: $("worksheet") });
  const openTaskFiles = () => (drawing.openTask ? [drawing.openTask] : []);
  const worksheetFiles = () =>
    lessonMode.isOpen()
      ? lessonMode.lesson.tasks.map(({ id, file }) => ({ bytes: encoder.encode(file), name: id }))
      : openTaskFiles();
  $("task-print").addEventListener("click", () => worksheet.print(openTaskFiles(), false));
  $("lesson-print").addEventListener("click", () => worksheet.print(worksheetFiles(), false));
  $("teachers-copy-print").addEventListener("click", () => {
    taskMaker.dialog.close();
    worksheet.print(worksheetFiles(), true);
  });

  return { taskMode, lessonMode, taskMaker };
}
