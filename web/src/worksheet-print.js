// "Vytisknout list": the worksheet of the open lesson or task built from its task files, each
// read by the engine for its texts and target, into the page's printable section, and handed to
// the browser's print, where the print style sheet shows that section alone.
import { inCurrentLanguage } from "./texts.js";
import { fillWorksheet } from "./worksheet-sheet.js";

// Each program from a line of its own, as the programs' texts are printed on the rules.
function solutionLines(programs) {
  return programs.flatMap((program) => program.replace(/[\r\n]+$/, "").split(/\r?\n/));
}

export class WorksheetPrint {
  // section: the printable section.
  constructor({ drawing, status, section }) {
    Object.assign(this, { drawing, status, section });
    // Printed alone only while the browser prints the sheet: Ctrl+P afterwards prints the page.
    addEventListener("afterprint", () => delete document.body.dataset.worksheet);
  }

  // Builds the sheet of the task files, [{ bytes, name }] in order (the teacher's copy, with
  // the solutions the tasks hold, where withSolutions) and prints it; resolves once the sheet
  // is built and print was asked for.
  async print(files, withSolutions) {
    const tasks = [];
    for (const { bytes, name } of files) {
      const answer = await this.drawing.readTask(bytes, name);
      if (!answer.ok) {
        if (answer.errors) this.status.show("taskBroken", { errors: answer.errors });
        return;
      }
      const { task, target } = answer;
      tasks.push({
        title: inCurrentLanguage(task.title),
        instruction: inCurrentLanguage(task.instruction),
        target,
        solution: solutionLines(task.heldSolution),
      });
    }
    if (tasks.length === 0) return;
    fillWorksheet(this.section, tasks, withSolutions);
    document.body.dataset.worksheet = this.section.dataset.copy;
    print();
  }
}
