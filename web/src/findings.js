// The check's findings in the editor: underlined with their message on hover, and listed under
// the editor, where choosing one moves the cursor to its place; one with a hint has a button in
// both that writes the hint. A finding's note, what happened because of it, stands under its
// message, with the place it speaks of. Each check brings its findings in every language of the
// page, so a switch of language shows the same findings in the new one at once, with no check
// run again.
import { forEachDiagnostic, linter, lintGutter, setDiagnostics } from "@codemirror/lint";
import { StateEffect } from "@codemirror/state";
import { editorPosition } from "./byte-positions.js";
import { moveTo } from "./editor-place.js";
import { fixAction, fixButton, fixPlacesAction } from "./hint-fix.js";
import { currentLanguage, t } from "./texts.js";

// The check starts this long after the last keystroke.
const CHECK_DELAY = 40;

// Tells the editor that the move limit changed: the program is checked again, as for an edit.
export const moveLimitChanged = StateEffect.define();
const limitChangedIn = (update) =>
  update.transactions.some((tr) => tr.effects.some((effect) => effect.is(moveLimitChanged)));

function placed(text, place) {
  return `${t("place", { line: place.line, column: place.column })}: ${text}`;
}

// What the tooltip shows: the message, and under it the note at its place.
function messageNode(finding) {
  const box = document.createElement("div");
  box.textContent = finding.message;
  if (finding.note) {
    const note = document.createElement("div");
    note.className = "finding-note";
    note.textContent = placed(finding.note.message, finding.note);
    box.append(note);
  }
  if (finding.repeats) {
    const repeats = document.createElement("div");
    repeats.className = "finding-note";
    repeats.textContent = finding.repeats.message;
    box.append(repeats);
  }
  return box;
}

// A finding of the report the page's language has, at the editor's positions from and to;
// noteAt is the position of its note's place. index is its place in every language's report.
function toDiagnostic(finding, index, { from, to, noteAt, places }) {
  const diagnostic = {
    from,
    to,
    severity: "warning",
    message: finding.message,
    renderMessage: () => messageNode(finding),
    finding,
    index,
    noteAt,
  };
  if (finding.hint !== null) {
    diagnostic.actions = [places ? fixPlacesAction(finding.hint, places) : fixAction(finding.hint)];
  }
  diagnostic.places = places;
  return diagnostic;
}

// The checking worker has given each place's columns in the editor's units.
function positions(doc, finding) {
  const from = editorPosition(doc, finding.line, finding.units);
  const to = Math.max(from, editorPosition(doc, finding.line, finding.end_units));
  const { note } = finding;
  // The same slip at several places: each hinted one, where the check left the text.
  const places = finding.places
    ?.filter((place) => place.hint !== null)
    .map((place) => ({
      from: editorPosition(doc, place.line, place.units),
      to: editorPosition(doc, place.line, place.end_units),
      insert: place.hint,
    }));
  return { from, to, noteAt: note ? editorPosition(doc, note.line, note.units) : null, places };
}

function placeButton(view, text, position, className) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = className;
  button.textContent = text;
  button.addEventListener("click", () => moveTo(view, position));
  return button;
}

// The findings as a numbered list; what the check says besides them (that it found nothing, how
// many more there are, why it failed) as sentences under it.
function showList({ list, said }, view, diagnostics, extra) {
  list.replaceChildren();
  for (const diagnostic of diagnostics) {
    const { finding, from, noteAt } = diagnostic;
    const item = document.createElement("li");
    item.append(placeButton(view, placed(finding.message, finding), from, "finding"));
    if (finding.note) {
      const note = placed(finding.note.message, finding.note);
      item.append(placeButton(view, note, noteAt, "finding-note"));
    }
    if (finding.repeats) {
      const repeats = document.createElement("div");
      repeats.className = "finding-repeats";
      repeats.textContent = finding.repeats.message;
      item.append(repeats);
    }
    if (diagnostic.actions) item.append(fixButton(view, diagnostic));
    list.append(item);
  }
  said.textContent = extra.join(" ");
  said.hidden = extra.length === 0;
}

// The program's source in the page's language, or null when the check was not made.
function checkedSource(answer) {
  return answer.reports ? answer.reports[currentLanguage()].sources[0] : null;
}

// What the list says besides the findings, in the page's language.
function extraLines(answer) {
  if (answer.error) return [t("failed", { message: answer.error })];
  if (answer.engineFailed) return [t("engineFailed", { message: answer.engineFailed })];
  const checked = checkedSource(answer);
  const extra = [];
  if (checked.error) extra.push(t("failed", { message: checked.error }));
  const notShown = checked.findings_not_shown;
  if (notShown > 0) extra.push(t("notShown", { count: notShown }));
  if (checked.findings.length === 0 && extra.length === 0) extra.push(t("noFindings"));
  return extra;
}

// The editor extensions that check the program, and relabel(view), which shows the findings in
// hand in the page's language; programBytes(doc) resolves with the bytes a check runs, and
// counted(count) hears how many findings are shown. The box holds the list and the sentences
// under it, and tells by its data-state whether the findings shown are of the program as it is.
export function createFindings({ checking, programBytes, moveLimit, box, list, said, counted }) {
  const shownIn = { list, said };
  let shown = null;

  const check = async (view) => {
    const doc = view.state.doc;
    const limit = moveLimit();
    // The text and move limit of the findings shown: they stand. The editor asks again when it
    // is set up anew, as it is for a change of language.
    if (shown?.doc === doc && shown.limit === limit) return shown.answer;
    box.dataset.state = "checking";
    const bytes = await programBytes(doc);
    if (view.state.doc !== doc) return null;
    const answer = await checking.check(bytes.slice(), limit);
    // A check that a newer one replaced, or of a text since changed, shows nothing.
    if (answer === null || view.state.doc !== doc) return null;
    shown = { doc, limit, answer };
    return answer;
  };

  const source = async (view) => {
    const answer = await check(view);
    if (answer === null) return [];
    const { doc } = view.state;
    const findings = checkedSource(answer)?.findings ?? [];
    const diagnostics = findings.map((finding, index) =>
      toDiagnostic(finding, index, positions(doc, finding)),
    );
    showList(shownIn, view, diagnostics, extraLines(answer));
    box.dataset.state = "checked";
    counted(diagnostics.length);
    return diagnostics;
  };

  // The diagnostics the editor holds, at their places as edits since have moved them, each
  // given the finding at its index in the report of the page's language.
  const relabel = (view) => {
    if (!shown) return;
    const { answer } = shown;
    const findings = checkedSource(answer)?.findings ?? [];
    const diagnostics = [];
    forEachDiagnostic(view.state, (diagnostic, from, to) => {
      const { index, noteAt, places } = diagnostic;
      diagnostics[index] = toDiagnostic(findings[index], index, { from, to, noteAt, places });
    });
    const inOrder = diagnostics.filter(Boolean);
    view.dispatch(setDiagnostics(view.state, inOrder));
    showList(shownIn, view, inOrder, extraLines(answer));
  };

  const checker = linter(source, { delay: CHECK_DELAY, needsRefresh: limitChangedIn });
  return { extensions: [checker, lintGutter()], relabel };
}
