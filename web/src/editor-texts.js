// The editor's own words in the page's language: its search panel, its list of findings, what it
// tells a screen reader, and its name. They are set again when the language changes, through a
// state field rather than a new configuration, which would make the check run again.
import { EditorState, StateEffect, StateField } from "@codemirror/state";
import { EditorView } from "@codemirror/view";
import { _ } from "./translate.js";

const setWords = StateEffect.define();

function phrases() {
  return {
    Find: _("Find"),
    Replace: _("Replace"),
    next: _("next"),
    previous: _("previous"),
    all: _("all"),
    "match case": _("match case"),
    regexp: _("regexp"),
    "by word": _("by word"),
    close: _("close"),
    replace: _("replace"),
    "replace all": _("replace all"),
    // TRANSLATORS: told to a screen reader as the search moves on to a place in the program.
    "current match": _("current match"),
    "on line": _("on line"),
    // TRANSLATORS: $ stands for the number of places replaced.
    "replaced $ matches": _("replaced $ matches"),
    // TRANSLATORS: $ stands for the line's number.
    "replaced match on line $": _("replaced match on line $"),
    "Go to line": _("Go to line"),
    go: _("go"),
    "Selection deleted": _("Selection deleted"),
    // TRANSLATORS: followed by the character's name, such as "carriage return".
    "Control character": _("Control character"),
    Diagnostics: _("Check findings"),
    "No diagnostics": _("The check found nothing."),
  };
}

function words() {
  return { phrases: phrases(), attributes: { "aria-label": _("Program") } };
}

const wordsField = StateField.define({
  create: words,
  update(value, transaction) {
    for (const effect of transaction.effects) if (effect.is(setWords)) value = effect.value;
    return value;
  },
  provide: (field) => [
    EditorState.phrases.from(field, (value) => value.phrases),
    EditorView.contentAttributes.from(field, (value) => value.attributes),
  ],
});

// The extension that gives the editor its words.
export const editorWords = () => wordsField;

export function relabelEditor(view) {
  view.dispatch({ effects: setWords.of(words()) });
}
