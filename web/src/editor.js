// The program's editor: CodeMirror with line numbers, undo, search and the language's
// highlighting. Tab is left to the browser, so a keyboard user can leave the editor with it.
import { basicSetup, EditorView } from "codemirror";
import { EditorState } from "@codemirror/state";
import { keymap } from "@codemirror/view";
import { nextWordField } from "./step-highlight.js";
import { turtleLanguage } from "./turtle-language.js";

export function createEditor(parent, { text, onDraw, onChange, extensions = [] }) {
  return new EditorView({
    parent,
    state: EditorState.create({
      doc: text,
      extensions: [
        // Ahead of basicSetup's keys, which would take Ctrl+Enter for a new line.
        keymap.of([{ key: "Mod-Enter", run: () => (onDraw(), true) }]),
        basicSetup,
        // The core breaks lines at line feeds only and drops carriage returns: the editor's
        // lines are then the checker's lines, and a carriage return stays visible.
        EditorState.lineSeparator.of("\n"),
        turtleLanguage,
        nextWordField,
        EditorView.contentAttributes.of({ "aria-label": "Program" }),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update);
        }),
        ...extensions,
      ],
    }),
  });
}
