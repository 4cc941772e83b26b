// A task's verdict above the picture: a sentence of the page's own (the picture matches, or why
// it cannot be judged), or the diagnosis of a picture that does not match, in the page's
// language, as a finding of the check shows: its main sentence, which moves the cursor to the
// command it speaks of, what else there is to say under it (which moves the cursor to the turn
// before that command, where it speaks of one), and where the diagnosis has a hint, the button
// that writes it. That command is marked in the editor while the verdict stands.
import { editorPosition } from "./byte-positions.js";
import { moveTo } from "./editor-place.js";
import { changesButton } from "./hint-fix.js";
import { inCurrentLanguage, t } from "./texts.js";
import { hasVerdictMark, markVerdictCommand } from "./verdict-mark.js";

// The span of a place of the diagnosis in the editor's text.
function span(doc, place) {
  const from = editorPosition(doc, place.line, place.units);
  return { from, to: Math.max(from, editorPosition(doc, place.line, place.end_units)) };
}

export class VerdictView {
  // element: the verdict's; editor() the editor's view, which the verdict is of.
  constructor(element, editor) {
    this.element = element;
    this.editor = editor;
    this.shown = null;
  }

  // A text of the page's by its name and values.
  say(key, values = {}) {
    this.clear();
    this.shown = { key, values };
    this.element.dataset.verdict = key;
    this.render();
  }

  // A diagnosis as the drawing worker gives it (task-engine.js), of the editor's text as it is.
  diagnose(diagnosis) {
    this.clear();
    const view = this.editor();
    const place = diagnosis.place && span(view.state.doc, diagnosis.place);
    const turn = diagnosis.turn && span(view.state.doc, diagnosis.turn);
    this.shown = { diagnosis, place, turn };
    Object.assign(this.element.dataset, { verdict: "diagnosis", kind: diagnosis.kind });
    if (diagnosis.place) this.element.dataset.line = diagnosis.place.line;
    if (diagnosis.turn) this.element.dataset.turnLine = diagnosis.turn.line;
    view.dispatch({ effects: markVerdictCommand.of(place) });
    this.render();
  }

  clear() {
    this.shown = null;
    for (const key of Object.keys(this.element.dataset)) delete this.element.dataset[key];
    this.element.replaceChildren();
    const view = this.editor();
    if (view && hasVerdictMark(view.state)) view.dispatch({ effects: markVerdictCommand.of(null) });
  }

  relabel() {
    if (this.shown) this.render();
  }

  render() {
    const { key, values, diagnosis } = this.shown;
    if (!diagnosis) {
      this.element.textContent = t(key, values);
      return;
    }
    const { place, turn } = this.shown;
    const parts = [this.part("verdict-message", diagnosis.message, place)];
    if (diagnosis.note) parts.push(this.part("verdict-note", diagnosis.note, turn));
    // A change with no hint to name it (the moves made before the pen went down, left out) is
    // named for what it does where it only deletes.
    const deletes = diagnosis.edits.every(({ text }) => text === "");
    const label = diagnosis.hint ?? (deletes ? "" : null);
    if (label !== null && diagnosis.edits.length > 0) {
      const changes = diagnosis.edits.map(({ from, to, text }) => ({ from, to, insert: text }));
      parts.push(changesButton(this.editor(), label, changes));
    }
    this.element.replaceChildren(...parts);
  }

  // A sentence of the diagnosis in the page's language; at a place, a button that moves the
  // cursor there.
  part(className, texts, place) {
    const part = document.createElement(place ? "button" : "span");
    part.className = className;
    part.textContent = inCurrentLanguage(texts);
    if (place) {
      part.type = "button";
      part.addEventListener("click", () => moveTo(this.editor(), place.from));
    }
    return part;
  }
}
