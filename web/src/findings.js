// The check's findings in the editor: underlined with their message on hover, and listed under
// the editor, where choosing one moves the cursor to its place.
import { linter, lintGutter } from "@codemirror/lint";
import { EditorSelection } from "@codemirror/state";
import { EditorView } from "@codemirror/view";
import { editorPosition } from "./byte-positions.js";
import { t } from "./texts.js";

// The check starts this long after the last keystroke.
const CHECK_DELAY = 40;

// The checking worker has given each finding's columns in the editor's units.
function toDiagnostic(doc, finding) {
  const from = editorPosition(doc, finding.line, finding.units);
  const to = Math.max(from, editorPosition(doc, finding.line, finding.end_units));
  const diagnostic = { from, to, severity: "warning", source: finding.kind, message: finding.message };
  if (finding.hint !== null) {
    diagnostic.actions = [
      {
        name: finding.hint,
        apply: (view, from, to) => view.dispatch({ changes: { from, to, insert: finding.hint } }),
      },
    ];
  }
  return { ...diagnostic, line: finding.line, column: finding.column };
}

function showList(list, view, diagnostics, extra) {
  list.replaceChildren();
  for (const diagnostic of diagnostics) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `${t("finding", diagnostic.line, diagnostic.column)}: ${diagnostic.message}`;
    button.addEventListener("click", () => {
      view.dispatch({
        selection: EditorSelection.cursor(diagnostic.from),
        effects: EditorView.scrollIntoView(diagnostic.from, { y: "center" }),
      });
      view.focus();
    });
    const item = document.createElement("li");
    item.append(button);
    list.append(item);
  }
  for (const text of extra) {
    const item = document.createElement("li");
    item.textContent = text;
    list.append(item);
  }
  list.dataset.state = "checked";
}

// The editor extensions that check the program; programBytes() gives the bytes a check runs.
export function findingsExtensions({ checking, programBytes, moveLimit, list }) {
  const source = async (view) => {
    const doc = view.state.doc;
    list.dataset.state = "checking";
    const answer = await checking.check(programBytes(), moveLimit());
    // A check that a newer one replaced, or of a text since changed, shows nothing.
    if (answer === null || view.state.doc !== doc) return [];
    if (answer.error || answer.engineFailed) {
      const message = answer.error
        ? t("failed", answer.error)
        : t("engineFailed", answer.engineFailed);
      showList(list, view, [], [message]);
      return [];
    }
    const [checked] = answer.report.sources;
    const diagnostics = checked.findings.map((finding) => toDiagnostic(doc, finding));
    const extra = [];
    if (checked.error) extra.push(t("failed", checked.error));
    if (checked.findings_not_shown > 0) extra.push(t("notShown", checked.findings_not_shown));
    if (diagnostics.length === 0 && extra.length === 0) extra.push(t("noFindings"));
    showList(list, view, diagnostics, extra);
    return diagnostics;
  };
  return [linter(source, { delay: CHECK_DELAY }), lintGutter()];
}
