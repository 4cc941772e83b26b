// The class view's texts, by the names its elements and messages know them by; texts.js takes
// them into the page's table.
import { _ } from "../translate.js";

export const classTexts = {
  // TRANSLATORS: the button that opens the class view: many pupils' programs against the task.
  classOpen: () => _("Class programs…"),
  classHeading: () => _("Class programs"),
  classFiles: () => _("Open files…"),
  classFolder: () => _("Open a folder…"),
  classChoose: () =>
    _("Choose the pupils' program files, or a folder of them. They stay in this browser."),
  classNone: () => _("No .txt files were chosen."),
  classJudging: (values) => _("Drawing {number} of {count}…", values),
  classDone: (values) => _("Done: {matching} of {count} match.", values),
  classLegend: () =>
    _("Blue: missing. Orange: extra. Click a picture to open its program in the editor."),
  classMatches: () => _("Matches"),
  classDiffers: (values) => _("Not yet: {missing} px missing, {extra} px extra", values),
  classFailed: (values) => _("Cannot be drawn: {message}", values),
  classNoFindings: () => _("No findings"),
  classPictureLabel: (values) => _("What {name} draws, with the difference", values),
  classReplace: (values) => _("Open {name}? It replaces the program in the editor.", values),
  classReplaceOpen: (values) => _("Open {name}", values),
};
