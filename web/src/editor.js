// The program's editor: CodeMirror with line numbers, undo, search and the language's
// highlighting. Tab is left to the browser, so a keyboard user can leave the editor with it.
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { bracketMatching, defaultHighlightStyle, syntaxHighlighting } from "@codemirror/language";
import { lintKeymap } from "@codemirror/lint";
import { highlightSelectionMatches, searchKeymap } from "@codemirror/search";
import { EditorState } from "@codemirror/state";
import {
  drawSelection,
  EditorView,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
} from "@codemirror/view";
import { editorWords } from "./editor-texts.js";
import { nextWordField } from "./step-highlight.js";
import { verdictMarkField } from "./verdict-mark.js";
import { turtleLanguage } from "./turtle-language.js";

export function createEditor(parent, { text, onDraw, onChange, extensions = [] }) {
  return new EditorView({
    parent,
    state: EditorState.create({
      doc: text,
      extensions: [
        // Ahead of the default keys, which would take Ctrl+Enter for a new line.
        keymap.of([{ key: "Mod-Enter", run: () => (onDraw(), true) }]),
        lineNumbers(),
        highlightActiveLineGutter(),
        highlightSpecialChars(),
        history(),
        drawSelection(),
        syntaxHighlighting(defaultHighlightStyle, { fallback: true }),
        bracketMatching(),
        highlightActiveLine(),
        highlightSelectionMatches(),
        keymap.of([...defaultKeymap, ...searchKeymap, ...historyKeymap, ...lintKeymap]),
        // The core breaks lines at line feeds only and drops carriage returns: the editor's
        // lines are then the checker's lines, and a carriage return stays visible.
        EditorState.lineSeparator.of("\n"),
        turtleLanguage,
        nextWordField,
        verdictMarkField,
        editorWords(),
        EditorView.updateListener.of((update) => {
          if (update.docChanged) onChange(update);
        }),
        ...extensions,
      ],
    }),
  });
}
