// "Vytvořit úlohu": the teacher's task made from the program in the editor, drawn alone with the
// move limit of the page, as turtle-render --make-task draws it. One title, one instruction and
// each hint serve both of the page's languages. The task comes as a link (when it is 64 KB at
// most) and as a file to download; the program is in neither unless the teacher puts it in as
// the solution, which the dialog warns can then be read by anyone who opens them. The dialog
// also offers the teacher's copy of the open lesson's or task's worksheet, with the solutions.
import { download } from "./downloads.js";
import { downloadName } from "./download-names.js";
import { offerLink } from "./link-field.js";
import { Status } from "./status.js";
import { makeTaskLink } from "./task-link.js";

export class TaskMaker {
  // elements: dialog, title, instruction, hints, solution, solutionAfter, solutionWarning,
  // colour, make, close, status, linkField, save, teachersCopy.
  // currentBytes() resolves with the editor's program; moveLimit() gives the page's;
  // hasWorksheet() tells whether a lesson or task is open, whose teacher's copy is offered.
  constructor({ drawing, elements, currentBytes, moveLimit, hasWorksheet }) {
    Object.assign(this, { drawing, currentBytes, moveLimit, hasWorksheet }, elements);
    this.statusLine = new Status(elements.status);
    this.file = null;
    this.make.addEventListener("click", () => this.makeTask());
    this.close.addEventListener("click", () => this.dialog.close());
    this.save.addEventListener("click", () => this.saveFile());
    this.solution.addEventListener("change", () => {
      this.solutionWarning.hidden = !this.solution.checked;
    });
  }

  show() {
    this.forget();
    this.teachersCopy.hidden = !this.hasWorksheet();
    this.dialog.showModal();
    this.title.focus();
  }

  forget() {
    this.file = null;
    this.statusLine.clear();
    this.linkField.parentElement.hidden = true;
    this.save.hidden = true;
  }

  async makeTask() {
    this.forget();
    const title = this.title.value.trim();
    if (!title) {
      this.statusLine.show("taskNeedsTitle");
      this.title.focus();
      return;
    }
    const instruction = this.instruction.value.trim();
    const hints = this.hints.value
      .split("\n")
      .map((hint) => hint.trim())
      .filter(Boolean);
    const after = Number.parseInt(this.solutionAfter.value, 10);
    const solutionAfter = this.solution.checked ? Math.min(Math.max(after || 0, 0), 1000) : -1;
    const answer = await this.drawing.ask({
      type: "make-task",
      source: (await this.currentBytes()).slice(),
      moveLimit: this.moveLimit(),
      colourCounts: this.colour.checked,
      title: { cs: title, en: title },
      instruction: { cs: instruction, en: instruction },
      hints,
      solutionAfter,
    });
    if (answer.blank) {
      this.statusLine.show("taskBlank");
      return;
    }
    if (!answer.ok) {
      this.statusLine.show("taskNotMade", { message: answer.error ?? answer.engineFailed ?? "" });
      return;
    }
    this.file = { text: answer.text, name: downloadName(title.replace(/[\\/:*?\x22<>|]+/g, " ")) };
    this.save.hidden = false;
    const made = await makeTaskLink(location.href.split("#")[0], answer.text);
    if (made.tooLong) {
      this.statusLine.show("taskTooLong", { kb: Math.ceil(made.tooLong / 1024) });
      this.save.focus();
      return;
    }
    const copied = await offerLink(this.linkField, made.link);
    this.statusLine.show(copied ? "taskMade" : "taskMadeNoClipboard");
  }

  saveFile() {
    if (!this.file) return;
    const blob = new Blob([this.file.text], { type: "application/json" });
    download(blob, `${this.file.name}.task`);
  }

  relabel() {
    this.statusLine.relabel();
  }
}
