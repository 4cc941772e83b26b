// A finding's hint written into the program: the finding's span replaced by the hint, or deleted
// by an empty one, as the check means it. The change is a step of undo of its own, so one undo
// gives the program back exactly, and typing right after it is not taken back with it. The editor
// then has the keyboard, wherever the button was, so that Ctrl+Z is at hand.
import { isolateHistory } from "@codemirror/commands";
import { forEachDiagnostic } from "@codemirror/lint";
import { EditorSelection } from "@codemirror/state";
import { _ } from "./translate.js";

function writeHint(view, from, to, hint) {
  view.dispatch({
    changes: { from, to, insert: hint },
    selection: EditorSelection.cursor(from + hint.length),
    annotations: isolateHistory.of("full"),
    scrollIntoView: true,
  });
  view.focus();
}

// The editor's action for a finding's hint, named in the page's language. The tooltip's button
// answers both its press and its click, which a slow click makes two, and would write a hint for
// an empty span twice.
export function fixAction(hint) {
  let written = false;
  return {
    // TRANSLATORS: the button beside a finding that writes its hint into the program.
    name: _("Fix"),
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
