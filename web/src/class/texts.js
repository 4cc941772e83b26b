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
  // TRANSLATORS: the button that downloads the class's results as a table for a spreadsheet.
  classResults: () => _("Download results"),
  // TRANSLATORS: the button that opens the filling in of Moodle's grading worksheet.
  classMoodle: () => _("Grades for Moodle…"),
  // TRANSLATORS: the button that downloads a ZIP of each pupil's picture and short page.
  classFeedback: () => _("Download feedback"),
  // TRANSLATORS: the verdict of a pupil who handed in no program, in the results and feedback.
  classNoProgram: () => _("No program to judge"),
  // TRANSLATORS: the teacher's comment on a program in Moodle: the verdict ("Not yet: 5 px
  // missing, 0 px extra") and the diagnosis ("line 3, column 1: …").
  classComments: (values) => _("{verdict}. {diagnosis}", values),
  // TRANSLATORS: the title of a pupil's feedback page: the pupil's name and the program's file.
  classFeedbackTitle: (values) => _("{name}, {file}", values),
  classFeedbackDiffers: (values) =>
    _("Not yet: {missing} px missing (blue in the picture), {extra} px extra (orange).", values),
  // TRANSLATORS: the first part of a downloaded file's name; plain letters and "-" only.
  classResultsFile: () => _("results"),
  // TRANSLATORS: the first part of a downloaded file's name; plain letters and "-" only.
  classFeedbackFile: () => _("feedback"),
  // TRANSLATORS: the last part of the filled worksheet's name; plain letters and "-" only.
  classFilledFile: () => _("filled"),
  classMoodleAbout: () =>
    _(
      'In the assignment in Moodle, choose "Download grading worksheet" and choose that file ' +
        'here. Upload the file you get back with "Upload grading worksheet".',
    ),
  // TRANSLATORS: the field with the grade a matching picture gets.
  classMoodlePoints: () => _("Points for a match (at most the assignment's maximum grade):"),
  classMoodleChoose: () => _("Choose the worksheet…"),
  classMoodleColumns: () => _("Which of the worksheet's columns are these?"),
  // TRANSLATORS: the four columns of Moodle's worksheet that the teacher picks, as Moodle names
  // them in the teacher's language.
  classMoodleIdentifier: () => _("Identifier"),
  classMoodleGrade: () => _("Grade"),
  classMoodleModified: () => _("Last change of the grade"),
  classMoodleComments: () => _("Feedback comments"),
  // TRANSLATORS: a column's choice before any column is chosen.
  classMoodleNoColumn: () => _("Choose…"),
  classMoodleFill: () => _("Fill in and download"),
  classMoodleTooLarge: (values) =>
    _(
      "{name}: the file has more than {size} MB, far more than a class's worksheet, so it is " +
        "not read.",
      values,
    ),
  classMoodleFilled: (values) =>
    _('The worksheet is filled in as "{name}": upload it in Moodle.', values),
};
