// A finding's hint written into the program: the finding's span replaced by the hint, or deleted
// by an empty one, as the check means it, at every place of a slip made at several; and a
// verdict's hint, which may change several places
// at once (every turn swapped, every move made longer). Each change is a step of undo of its own,
// so one undo gives the program back exactly, and typing right after it is not taken back with
// it. The editor then has the keyboard, wherever the button was, so that Ctrl+Z is at hand.
import { isolateHistory } from "@codemirror/commands";
import { forEachDiagnostic } from "@codemirror/lint";
import { EditorSelection } from "@codemirror/state";
import { _ } from "./translate.js";

// changes: { from, to, insert } in the editor's text as it is, in order, none overlapping; the
// cursor goes to the end of the first.
function writeChanges(view, changes) {
  const [first] = changes;
  view.dispatch({
    changes,
    selection: EditorSelection.cursor(first.from + first.insert.length),
    annotations: isolateHistory.of("full"),
    scrollIntoView: true,
  });
  view.focus();
}

function writeHint(view, from, to, hint) {
  writeChanges(view, [{ from, to, insert: hint }]);
}

// The fix of a slip made at several places: each place's hint written at once, as one step of
// undo. places are { from, to, insert } as the check left the text; from is where the first of
// them stands now, and edits since the check are taken to lie before them all.
export function fixPlacesAction(hint, places) {
  let written = false;
  return {
    name: fixName(hint),
    apply(view, from) {
      if (written) return;
      written = true;
      const shift = from - places[0].from;
      writeChanges(
        view,
        places.map((place) => ({
          from: place.from + shift,
          to: place.to + shift,
          insert: place.insert,
        })),
      );
    },
  };
}

// A label shows this much of a long hint.
const LONGEST_SHOWN = 30;

// The fix's label says what it writes, on one line; an empty hint deletes the finding's span.
export function fixName(whole) {
  const line = whole.replace(/\s+/g, " ");
  const hint = line.length > LONGEST_SHOWN ? `${line.slice(0, LONGEST_SHOWN - 1)}…` : line;
  return whole === ""
    ? // TRANSLATORS: the button beside a finding whose fix deletes what the finding marks.
      _("Fix: delete it")
    : // TRANSLATORS: the button beside a finding that writes its hint, {hint}, into the program.
      _("Fix: {hint}", { hint });
}

// The editor's action for a finding's hint, named in the page's language. The tooltip's button
// answers both its press and its click, which a slow click makes two, and would write a hint for
// an empty span twice.
export function fixAction(hint) {
  let written = false;
  return {
    name: fixName(hint),
    apply(view, from, to) {
      if (written) return;
      written = true;
      writeHint(view, from, to, hint);
    },
  };
}

// Where the diagnostic stands in the editor now, as edits since the check have moved it; null
// once an edit has taken its span away.
function placeNow(state, wanted) {
  let place = null;
  forEachDiagnostic(state, (diagnostic, from, to) => {
    if (diagnostic === wanted) place = { from, to };
  });
  return place;
}

// The button of the findings list that applies the diagnostic's fix.
export function fixButton(view, diagnostic) {
  const [action] = diagnostic.actions;
  const button = document.createElement("button");
  button.type = "button";
  button.className = "finding-fix";
  button.textContent = action.name;
  button.addEventListener("click", () => {
    const place = placeNow(view.state, diagnostic);
    if (place) action.apply(view, place.from, place.to);
  });
  return button;
}

// The button of a task's verdict that makes its change of the program, every place at once:
// changes as writeChanges takes them. Pressed, the program changes, and the verdict goes.
export function changesButton(view, hint, changes) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "verdict-fix";
  button.textContent = fixName(hint);
  button.addEventListener("click", () => writeChanges(view, changes));
  return button;
}
