// A task's help in its panel: its hints, which open one at a time once a run of the task got a
// verdict that does not match, and its solution, offered once the pupil has made as many such
// attempts as the task asks for (never where it holds no solution or no such number).
import { inCurrentLanguage, t } from "./texts.js";

export class TaskHelp {
  // elements: hints (a list), nextHint (a button), showSolution (a button), solution (where the
  // solution's programs are shown).
  constructor(elements) {
    Object.assign(this, elements);
    this.task = null;
    this.attempts = 0;
    this.nextHint.addEventListener("click", () => this.openHint());
    this.showSolution.addEventListener("click", () => {
      this.solutionShown = true;
      this.render();
      this.solution.focus();
    });
  }

  // A task just opened, with the attempts it has had so far: no hint open, no solution shown.
  show(task, attempts) {
    Object.assign(this, { task, attempts, opened: 0, solutionShown: false });
    this.render();
  }

  hide() {
    this.task = null;
    this.render();
  }

  attempted(attempts) {
    this.attempts = attempts;
    this.render();
  }

  openHint() {
    this.opened = Math.min(this.opened + 1, this.task.hints.length);
    this.render();
    (this.nextHint.hidden ? this.hints.lastElementChild : this.nextHint).focus();
  }

  solutionDue() {
    const { solution, solutionAfter } = this.task;
    return solution.length > 0 && solutionAfter >= 0 && this.attempts >= solutionAfter;
  }

  render() {
    const task = this.task;
    const hints = task ? task.hints : [];
    this.hints.replaceChildren(
      ...hints.slice(0, this.opened).map((hint, index) => {
        const item = document.createElement("li");
        item.tabIndex = -1;
        item.textContent = t("hintOpened", { number: index + 1, hint: inCurrentLanguage(hint) });
        return item;
      }),
    );
    this.hints.hidden = this.hints.childElementCount === 0;
    this.nextHint.hidden = !task || this.attempts === 0 || this.opened >= hints.length;
    if (!this.nextHint.hidden) {
      this.nextHint.textContent = t("nextHint", { number: this.opened + 1, count: hints.length });
    }
    const due = Boolean(task) && this.solutionDue();
    this.showSolution.hidden = !due || this.solutionShown;
    this.solution.hidden = !due || !this.solutionShown;
    this.solution.replaceChildren(
      ...(due && this.solutionShown ? task.solution : []).map((program) => {
        const shown = document.createElement("pre");
        shown.textContent = program;
        return shown;
      }),
    );
  }

  relabel() {
    this.render();
  }
}
