// The command a task's verdict speaks of, marked in the editor: its line highlighted and its word
// underlined, as a finding's is. The mark goes with any edit, since the verdict goes with it.
import { StateEffect, StateField } from "@codemirror/state";
import { Decoration, EditorView } from "@codemirror/view";

// { from, to } of the command in the editor, or null to take the mark away.
export const markVerdictCommand = StateEffect.define();
const line = Decoration.line({ class: "verdict-line" });
const word = Decoration.mark({ class: "verdict-command" });

export const verdictMarkField = StateField.define({
  create: () => Decoration.none,
  update(marks, transaction) {
    if (transaction.docChanged) marks = Decoration.none;
    for (const effect of transaction.effects) {
      if (!effect.is(markVerdictCommand)) continue;
      marks = Decoration.none;
      if (!effect.value) continue;
      const { from, to } = effect.value;
      const lineStart = transaction.state.doc.lineAt(from).from;
      const ranges = [line.range(lineStart)];
      if (to > from) ranges.push(word.range(from, to));
      marks = Decoration.set(ranges, true);
    }
    return marks;
  },
  provide: (field) => EditorView.decorations.from(field),
});

// Whether the editor shows a mark: one to take away.
export const hasVerdictMark = (state) => state.field(verdictMarkField).size > 0;
