// A place in the program chosen from outside the editor: the cursor moves there, the editor
// scrolls it into view and takes the keyboard.
import { EditorSelection } from "@codemirror/state";
import { EditorView } from "@codemirror/view";

export function moveTo(view, position) {
  view.dispatch({
    selection: EditorSelection.cursor(position),
    effects: EditorView.scrollIntoView(position, { y: "center" }),
  });
  view.focus();
}
