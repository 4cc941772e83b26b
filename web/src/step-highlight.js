// The word that runs next in step mode, marked in the editor.
import { StateEffect, StateField } from "@codemirror/state";
import { Decoration, EditorView } from "@codemirror/view";

export const markNextWord = StateEffect.define();
const mark = Decoration.mark({ class: "step-word" });

export const nextWordField = StateField.define({
  create: () => Decoration.none,
  update(marks, transaction) {
    marks = marks.map(transaction.changes);
    for (const effect of transaction.effects) {
      if (effect.is(markNextWord)) {
        const { from, to } = effect.value ?? {};
        marks = effect.value && to > from ? Decoration.set([mark.range(from, to)]) : Decoration.none;
      }
    }
    return marks;
  },
  provide: (field) => EditorView.decorations.from(field),
});
