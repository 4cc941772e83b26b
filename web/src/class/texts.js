// The class view's texts, by the names its elements and messages know them by; texts.js takes
// them into the page's table.
import { _, _n } from "../translate.js";

export const classTexts = {
  // TRANSLATORS: the button that opens the class view: many pupils' programs against the task.
  classOpen: () => _("Class programs…"),
  classHeading: () => _("Class programs"),
  // TRANSLATORS: the button that takes a class's ZIP or the pupils' files.
  classFiles: () => _("Open a ZIP or files…"),
  classFolder: () => _("Open a folder…"),
  classChoose: () =>
    _(
      "Choose the class's ZIP (as Moodle downloads it), a folder, or the pupils' files, or drop them here. They stay in this browser.",
    ),
  classDrop: () => _("Drop the class's ZIP or the pupils' files here."),
  classNone: () => _("No pupil's work was found in what was chosen."),
  classReading: () => _("Reading the class…"),
  classTakeFailed: (values) => _("The class cannot be read: {message}", values),
  classJudging: (values) => _("Drawing {number} of {count}…", values),
  classDone: (values) => _("Done: {matching} of {count} match.", values),
  // TRANSLATORS: against a lesson, the status once the class is judged.
  lessonDone: (values) => _("Done: {solved} of {count} solved every task.", values),
  // The table of pupils and tasks, with turtle-render's words.
  lessonPupil: () => _("Pupil"),
  lessonSolved: () => _("Solved"),
  lessonNoFile: () => _("no file"),
  lessonNotDrawn: () => _("cannot be drawn"),
  lessonDiffers: () => _("differs"),
  classLegend: () =>
    _("Blue: missing. Orange: extra. Click a picture to open its program in the editor."),
  // TRANSLATORS: the choice of the order of the pupils' cards.
  classOrder: () => _("Order:"),
  classOrderHelp: () => _("Needing help first"),
  classOrderName: () => _("By name"),
  classMatches: () => _("Matches"),
  classDiffers: (values) => _("Not yet: {missing} px missing, {extra} px extra", values),
  classFailed: (values) => _("Cannot be drawn: {message}", values),
  classNoFindings: () => _("No findings"),
  // TRANSLATORS: the verdict of a pupil with no program, on the card, in the results and feedback.
  classNoProgram: () => _("No program among the files"),
  // TRANSLATORS: a pupil's other program on the card, with its verdict.
  classOther: (values) => _("Also {file}: {verdict}", values),
  classNotProgram: (values) => _("{name}: this file is no program, so it is not judged.", values),
  classNotRead: (values) => _("{file}: could not be read", values),
  classPictureLabel: (values) => _("What {name} draws, with the difference", values),
  classReplace: (values) => _("Open {name}? It replaces the program in the editor.", values),
  classReplaceOpen: (values) => _("Open {name}", values),
  // A ZIP's notes, in the words turtle-render uses for them.
  zipUnreadable: (values) => _("{path}: this is no ZIP archive that can be read ({reason}).", values),
  zipDamagedAfter: (values) =>
    _n(
      "{path}: the archive is damaged or cut short after {count} entry; the entry before is kept.",
      "{path}: the archive is damaged or cut short after {count} entries; the entries before are kept.",
      values.count,
      values,
    ),
  zipTooManyEntries: (values) =>
    _n(
      "{path}: the class has more than {count} entry; this entry and those after it are left out.",
      "{path}: the class has more than {count} entries; this entry and those after it are left out.",
      values.count,
      values,
    ),
  zipEncrypted: (values) => _("{path}: this entry is encrypted, so it cannot be read.", values),
  zipEntryDamaged: (values) =>
    _("{path}: this entry is damaged or cut short ({reason}), so it is left out.", values),
  zipInflates: (values) =>
    _(
      "{path}: this entry grows more than {count} times its packed size; it and the entries after it are left out.",
      values,
    ),
  zipTooMuch: (values) =>
    _(
      "{path}: the class's programs exceed {count} MiB; this entry and those after it are left out.",
      values,
    ),
  // TRANSLATORS: the button that downloads the class's results as a table for a spreadsheet.
  classResults: () => _("Download results"),
  // TRANSLATORS: the button that opens the filling in of Moodle's grading worksheet.
  classMoodle: () => _("Grades for Moodle…"),
  // TRANSLATORS: the button that downloads a ZIP of each pupil's picture and short page.
  classFeedback: () => _("Download feedback"),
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
