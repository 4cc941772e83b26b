// The page's own texts, by the names the page's elements and messages know them by, in the
// language chosen: the browser's at start, then the page's switch. The build writes them into
// index.html in the page's first language, so that the page is painted in it before any script
// runs. The page is not the window: its labels are its own, in proper Czech ("Počet tahů:",
// "Vymazat", "Uložit obrázek"), and what it says of them names them so.
import { classTexts } from "./class/texts.js";
import { _, _n, inLanguage, languages, SOURCE_LANGUAGE, useLanguage } from "./translate.js";

export const texts = {
  ...classTexts,
  title: () => _("turtledraw — turtle graphics"),
  language: () => _("Language"),
  program: () => _("Program"),
  // TRANSLATORS: the field with the most forward moves a run may make.
  moveLimit: () => _("Move limit:"),
  // TRANSLATORS: the button that runs the program.
  draw: () => _("Draw"),
  drawHint: () => _("Draw (Ctrl+Enter)"),
  stop: () => _("Stop"),
  // TRANSLATORS: the button that wipes the picture.
  clear: () => _("Clear"),
  speed: () => _("Speed"),
  speedNow: () => _("at once"),
  speedFast: () => _("about 2,000 moves a second"),
  speedSlow: () => _("about 20 moves a second"),
  // TRANSLATORS: the button that saves the picture as a PNG file.
  savePng: () => _("Save picture"),
  // TRANSLATORS: the button that downloads the picture as a BMP file.
  saveBmp: () => _("BMP"),
  picture: () => _("Picture"),
  pictureLabel: () => _("The picture the program drew"),
  findings: () => _("Check findings"),
  noFindings: () => _("The check found nothing."),
  notShown: (values) => _n("… and {count} more", "… and {count} more", values.count, values),
  running: () => _("Drawing…"),
  stopped: () => _("Stopped."),
  drawn: (values) => _("Done in {ms} ms.", values),
  nothingLimit: () =>
    _("Nothing was drawn: the move limit is 0, so the turtle may not move. Set a larger one."),
  nothingWhite: () =>
    _("Nothing was drawn: the pen is white, like the picture. Choose a colour, e.g. c(0,0,0)."),
  nothingPenUp: () =>
    _("Nothing was drawn: the turtle never moved with its pen down. Write p(1) before f(100)."),
  failed: (values) => _("Error: {message}", values),
  engineFailed: (values) =>
    _("The page's drawing engine could not be loaded ({message}). Reload the page.", values),
  share: () => _("Link to the program"),
  shareLink: () => _("Link to send"),
  shareMade: () => _("The link is on the clipboard and in the field under the buttons."),
  shareMadeNoClipboard: () => _("The link is in the field under the buttons: copy it from there."),
  shareTooLong: (values) =>
    _(
      "The program is too long for a link: the link would have {kb} KB, and 64 KB is the most. " +
        "Download it as a file.",
      values,
    ),
  linkQuestion: () =>
    _("The link holds another program than the one you have. Opening it replaces yours."),
  linkOpen: () => _("Open the link's program"),
  linkKeep: () => _("Keep my program"),
  notKept: () =>
    _("The browser could not keep your program. Download it so that it is not lost."),
  // TRANSLATORS: beside the editor, when the list of findings is out of view; it scrolls there.
  findingsCount: (values) =>
    _n("{count} finding", "{count} findings", values.count, values),
  newVersion: () => _("A new version of the page is ready. Reload the page to use it."),
  shareBroken: () =>
    _("The link is damaged or from a newer version. No program can be read from it."),
  open: () => _("Open…"),
  downloadProgram: () => _("Download program"),
  examples: () => _("Examples"),
  examplesChoose: () => _("Choose an example…"),
  // TRANSLATORS: the example examples/soubor.txt, the program the window opens at start.
  exampleSoubor: () => _("First program"),
  exampleFlower: () => _("Flower"),
  exampleSpiral: () => _("Spiral"),
  exampleStar: () => _("Star"),
  step: () => _("Step"),
  stepToCursor: () => _("To the cursor"),
  stepEnd: () => _("End stepping"),
  stepAt: (values) => _("Step {step}: the next word is on line {line}.", values),
  stepEnded: (values) => _("Step {step}: the program has ended.", values),
  // TRANSLATORS: the menu of the built-in tasks; its first line.
  tasks: () => _("Tasks"),
  tasksChoose: () => _("Tasks…"),
  // TRANSLATORS: the heading above the editor with a task open.
  taskNamed: (values) => _("Task: {title}", values),
  showTarget: () => _("Show the target"),
  closeTask: () => _("Close the task"),
  verdictMatches: () => _("Done, the picture matches!"),
  verdictNeedsClear: () =>
    _("Press Clear to wipe the picture and draw again: then I can tell whether it matches."),
  verdictMoveLimit: (values) =>
    _(
      "This task is drawn with the move limit {limit}. Set it, press Clear and draw again.",
      values,
    ),
  taskBroken: (values) =>
    _("The task cannot be opened: {message}", {
      message: values.errors[language] ?? values.errors.en,
    }),
  taskLinkBroken: () =>
    _("The task link is damaged or from a newer version. No task can be read from it."),
  // TRANSLATORS: the teacher's button that makes a task from the program in the editor.
  makeTask: () => _("Make a task"),
  makeTaskHeading: () => _("Make a task from the program"),
  makeTaskAbout: () =>
    _("The task is the picture that the program in the editor draws. The program is not in it."),
  taskTitle: () => _("Title"),
  taskInstruction: () => _("What to draw"),
  taskColour: () => _("The colours must match too"),
  makeTaskDo: () => _("Make the link and the file"),
  close: () => _("Close"),
  taskLink: () => _("Link to the task"),
  taskDownload: () => _("Download the task file"),
  taskMade: () => _("The link is on the clipboard and in the field below."),
  taskMadeNoClipboard: () => _("The link is in the field below: copy it from there."),
  taskTooLong: (values) =>
    _(
      "The task is too big for a link ({kb} KB, 64 KB is the most). Download it as a file.",
      values,
    ),
  // TRANSLATORS: in the task maker: the hints, one on each line, which the pupil opens one at a
  // time after a picture that does not match.
  taskHints: () => _("Hints, one on each line (the pupil opens them one at a time)"),
  taskSolution: () => _("Put the program in the task as its solution"),
  taskSolutionAfter: () => _("shown after this many attempts:"),
  taskSolutionWarning: () =>
    _(
      "Anyone who opens the task's file or link can read the solution in it, even before " +
        "it is shown.",
    ),
  nextHint: (values) =>
    // TRANSLATORS: the button that opens the next of a task's hints: "Hint 1 of 3". Choose the
    // plural form by {count}.
    _n("Hint {number} of {count}", "Hint {number} of {count}", values.count, values),
  // TRANSLATORS: a hint opened, numbered.
  hintOpened: (values) => _("Hint {number}: {hint}", values),
  showSolution: () => _("Show the solution"),
  // TRANSLATORS: the menu's group of the built-in lessons.
  lessons: () => _("Lessons"),
  // TRANSLATORS: the heading of lesson mode.
  lessonNamed: (values) => _("Lesson: {title}", values),
  // TRANSLATORS: how many of the lesson's tasks are solved: "3 of 8". Choose the plural form by
  // {count}.
  lessonCount: (values) => _n("{solved} of {count}", "{solved} of {count}", values.count, values),
  nextTask: () => _("Next task"),
  leaveLesson: () => _("Leave the lesson"),
  lessonLink: () => _("Link to the lesson"),
  // TRANSLATORS: the button that downloads the lesson as a SCORM package for Moodle.
  lessonMoodle: () => _("Download for Moodle"),
  moodlePackageFailed: (values) =>
    _("The package for Moodle cannot be made: {message}", values),
  // TRANSLATORS: the button that prints the open lesson or task on paper, through the browser.
  printWorksheet: () => _("Print worksheet"),
  teachersCopyAbout: () =>
    _(
      "For the teacher: the worksheet of the open lesson or task, with the solutions its tasks " +
        "hold.",
    ),
  printTeachersCopy: () => _("Print the teacher's copy"),
  // The worksheet's own words, as turtle-render --worksheet prints them.
  // TRANSLATORS: at the top of a pupil's worksheet, before the line for the pupil's name.
  worksheetName: () => _("Name:"),
  // TRANSLATORS: above the lines beside a task's picture, where the pupil writes.
  worksheetProgram: () => _("Your program:"),
  // TRANSLATORS: above the same lines in the teacher's copy, which holds the solution.
  worksheetSolution: () => _("Solution:"),
  worksheetNoSolution: () => _("This task holds no solution."),
  worksheetTeachersCopy: () => _("Teacher's copy, with the solutions"),
  worksheetScale: (values) =>
    // TRANSLATORS: at the foot of each page, for the pupils; a step is the turtle's, f(1).
    _(
      "Each picture is printed {centimetres} cm wide: 1 mm is {per_millimetre} steps " +
        "of the turtle, and the grid's squares are {grid} steps across. The turtle starts " +
        "where the middle lines cross, heading where the triangle points.",
      values,
    ),
  lessonLinkMade: () => _("The lesson's link is on the clipboard and in the field below."),
  lessonLinkMadeNoClipboard: () =>
    _("The lesson's link is in the field below: copy it from there."),
  lessonTooLong: (values) =>
    _(
      "The lesson is too big for a link ({kb} KB, 64 KB is the most), so it is downloaded as a " +
        "file.",
      values,
    ),
  lessonBroken: (values) =>
    _("The lesson cannot be opened: {message}", {
      message: values.errors[language] ?? values.errors.en,
    }),
  lessonLinkBroken: () =>
    _("The lesson link is damaged or from a newer version. No lesson can be read from it."),
  taskNeedsTitle: () => _("Write the task's title."),
  taskBlank: () => _("The program draws nothing, so there is no picture for a task."),
  taskNotMade: (values) => _("The task could not be made: {message}", values),
  // TRANSLATORS: where a finding of the check stands in the program.
  place: (values) => _("line {line}, column {column}", values),
};

// The switch names each language in its own words.
export function ownName(code) {
  const name = inLanguage(code, () =>
    // TRANSLATORS: the name of the language you translate into, in that language, as the
    // page's language switch shows it (for Czech: čeština).
    _("English"),
  );
  if (name !== "English" || code === SOURCE_LANGUAGE) return name;
  return new Intl.DisplayNames([code], { type: "language" }).of(code);
}

let language = SOURCE_LANGUAGE;

// The browser's first language the page has; else the language the page was first painted in.
export function browserLanguage() {
  const wanted = (navigator.languages || [navigator.language]).map((tag) => tag.split("-")[0]);
  return wanted.find((code) => languages.includes(code)) ?? document.documentElement.lang;
}

// Shows every text of the page's elements in the language.
export function setLanguage(code) {
  language = languages.includes(code) ? code : SOURCE_LANGUAGE;
  useLanguage(language);
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = t(element.dataset.text);
  }
  for (const element of document.querySelectorAll("[data-title]")) {
    element.title = t(element.dataset.title);
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", t(element.dataset.label));
  }
}

export function currentLanguage() {
  return language;
}

// Of a text written in each language, such as a task's title ({ cs, en }), the current
// language's, or another where that one is empty.
export function inCurrentLanguage(texts) {
  return texts[language] || texts.en || texts.cs;
}

// A text of the current language, its placeholders filled from values.
export function t(key, values = {}) {
  return texts[key](values);
}
