// The page: wires the editor, the controls and the picture to the two workers. Every run and
// every check is the core's, in a worker; this moves text, pixels and findings between them.
// First, before any other module can reach the browser's storage: whether an LMS opened the page.
import { lmsApi } from "./scorm/lms.js";
import { Transaction } from "@codemirror/state";
import { Checking } from "./checking.js";
import { ClassView } from "./class/view.js";
import { createEditor } from "./editor.js";
import { Drawing } from "./drawing.js";
import { download } from "./downloads.js";
import { downloadName, nameOfFile } from "./download-names.js";
import { examples } from "./examples.js";
import { KeptProgram } from "./kept-program.js";
import { readKeptLesson } from "./kept-lesson.js";
import { isLessonLink } from "./lesson-link.js";
import { rememberLanguage, startingLanguage } from "./language-choice.js";
import { readMoveLimit } from "./move-limit.js";
import { useOfflineCopy } from "./offline.js";
import { offerMoodlePackage, openPackagedLesson } from "./scorm/lms-lesson.js";
import { ScormLessonProgress } from "./scorm/scorm-progress.js";
import { Picture } from "./picture.js";
import { FindingsCount, showPicture } from "./in-view.js";
import { Program } from "./program.js";
import { createFindings, moveLimitChanged } from "./findings.js";
import { relabelEditor } from "./editor-texts.js";
import { SharedLinks } from "./shared-link.js";
import { runStatus, Status } from "./status.js";
import { Stepping } from "./stepping.js";
import { readKeptTask } from "./kept-task.js";
import { isTaskLink } from "./task-link.js";
import { TaskOpening } from "./task-opening.js";
import { createTaskParts } from "./task-parts.js";
import { setLanguage } from "./texts.js";

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();
const OPENED = "turtledraw.opened";

// The page's texts in the language last chosen, ahead of the editor, which takes its words too.
setLanguage(startingLanguage());
$("language").value = document.documentElement.lang;

const picture = new Picture($("picture"), document.querySelector(".frame"));
const drawing = new Drawing(picture, window.firstDrawWorker);
const program = new Program();
const status = new Status($("status"));
const kept = new KeptProgram();
const checking = new Checking(drawing.compiled);
const findingsCount = new FindingsCount($("findings-count"), $("findings"));
const classView = new ClassView({ compiled: drawing.compiled, open: openFromClass });
let editor = null;
let stepping = null;
// Set from a press of Vykreslit or a step until its run has ended, the wait for the program's
// bytes included.
let busy = false;
// How a run that waited for the program's bytes ended before it started: Stop or Clear pressed.
let endedEarly = null;
// When the last run's end reached the page, for measuring the verdict's delay.
let runEndedAt = 0;
// The control that had the keyboard when a run disabled it; it gets it back at the run's end.
let focusAfterRun = null;
// Nothing was kept, and the starting example is still as it was: a link may replace it unasked.
let startingExample = false;
// The bytes last opened from the class view: while the editor shows them unedited, another
// pupil's program replaces them unasked.
let openedFromClass = null;

const currentBytes = () => program.bytes(editor.state.doc);
// The move limit that runs and checks use: the field's text as the window reads it, anything
// else (such as "sto") counting as 0, which the check reports.
const moveLimit = () => readMoveLimit($("move-limit").value) ?? 0;

function setRunning(running) {
  const focused = document.activeElement;
  busy = running;
  document.body.dataset.state = running ? "running" : "idle";
  for (const id of ["draw", "step", "step-to-cursor"]) $(id).disabled = running;
  $("stop").disabled = !running;
  $("step-end").disabled = running || !stepping.isActive();
  if (running && focused?.disabled) {
    focusAfterRun = focused;
    $("stop").focus();
  } else if (!running) {
    const focusLost = focused === $("stop") || focused === document.body;
    if (focusAfterRun && focusLost) focusAfterRun.focus();
    focusAfterRun = null;
  }
}

async function draw() {
  if (busy) return;
  stepping.end({ restore: true });
  setRunning(true);
  endedEarly = null;
  status.show("running");
  showPicture();
  const limit = moveLimit();
  const judging = taskMode.runStarting(picture.isClear(), limit);
  const source = (await currentBytes()).slice();
  const movesPerSecond = Number($("speed").value);
  // A run with a task open is judged: what it draws is recorded for the diagnosis.
  const record = taskMode.isOpen();
  const request = { source, moveLimit: limit, movesPerSecond, wordLimit: -1, record };
  const result = endedEarly ?? (await drawing.run(request));
  runEndedAt = performance.now();
  setRunning(false);
  if (result.cleared) status.clear();
  else if (result.stopped) status.show("stopped");
  else if (result.ok) status.show(...runStatus(result, limit));
  else showFailure(result);
  // The findings' list may have grown above the picture while it drew.
  if (!result.cleared) showPicture();
  await taskMode.runEnded(result, judging);
  if (!$("verdict").hidden) showPicture();
}

function showFailure(result) {
  if (result.engineFailed) status.show("engineFailed", { message: result.engineFailed });
  else status.show("failed", { message: result.error });
}

function stop() {
  endedEarly = { ok: true, stopped: true };
  drawing.stop();
}

function clear() {
  endedEarly = { ok: true, cleared: true };
  stepping.end();
  drawing.clear();
  status.clear();
  taskMode.changed();
}

// The program is kept in the browser a moment after typing stops, and at once when the page is
// left; the page says so when the browser refuses it.
const KEEP_DELAY = 500;
let keepTimer = 0;
let keeping = Promise.resolve();

// In a lesson, the program is its task's, and the pupil's own stays kept as it was. Where it
// goes and its bytes are taken at once: the editor may show another task's by the time it is kept.
function keepProgram() {
  clearTimeout(keepTimer);
  keepTimer = 0;
  const { name } = program;
  const into = lessonMode.isOpen() ? lessonMode.programKeeper() : kept;
  const bytes = currentBytes();
  keeping = keeping.then(async () => {
    if (!(await into.keep({ bytes: (await bytes).slice(), name }))) status.show("notKept");
  });
  return keeping;
}

// An edit not yet kept is kept now, where it belongs before a lesson's task changes.
function keepPending() {
  return keepTimer ? keepProgram() : keeping;
}

function programChanged(update) {
  if (!update.transactions.some((tr) => tr.annotation(Transaction.userEvent) === OPENED)) {
    program.edited();
  }
  startingExample = false;
  taskMode.changed();
  $("findings").dataset.state = "stale";
  // What the status told was of the program as it was.
  if (!busy) status.clear();
  clearTimeout(keepTimer);
  keepTimer = setTimeout(keepProgram, KEEP_DELAY);
}

// Shows bytes that were opened: a file, an example, a share link; name names its downloads.
function openProgram(bytes, name) {
  const text = program.opened(bytes, name);
  editor.dispatch({
    changes: { from: 0, to: editor.state.doc.length, insert: text },
    annotations: Transaction.userEvent.of(OPENED),
  });
}

// A pupil's program chosen in the class view. The editor's program is replaced unasked only
// where it is no work of its own: the starting example, or the last pupil's program unedited.
async function openFromClass({ name, bytes }) {
  const replaceable = startingExample || (openedFromClass && program.raw === openedFromClass);
  if (!replaceable && !(await classView.askToReplace(name))) return;
  classView.close();
  openedFromClass = bytes;
  openProgram(bytes, nameOfFile(name.split("/").pop()));
  editor.focus();
}

function moveLimitEdited() {
  taskMode.changed();
  $("findings").dataset.state = "stale";
  editor.dispatch({ effects: moveLimitChanged.of(null) });
}

async function step(how) {
  if (busy) return;
  setRunning(true);
  taskMode.changed();
  const result = await how();
  setRunning(false);
  if (!result.ok) showFailure(result);
  else if (result.step) {
    const { line } = result.step;
    status.show(line ? "stepAt" : "stepEnded", { step: stepping.words(), line });
    showPicture();
  }
}

function stepToCursor() {
  const { state } = editor;
  const line = state.doc.lineAt(state.selection.main.head).number;
  step(() => stepping.toLine(line));
}

function endStepping() {
  stepping.end();
  setRunning(false);
  status.clear();
}

async function savePng() {
  const name = `${downloadName(program.name)}.png`;
  $("picture").toBlob((blob) => download(blob, name), "image/png");
}

async function saveBmp() {
  const bytes = await drawing.bmp();
  if (!bytes) {
    status.show("engineFailed", { message: drawing.failure });
    return;
  }
  download(new Blob([bytes], { type: "image/bmp" }), `${downloadName(program.name)}.bmp`);
}

// Opens a task over a cleared picture, so that the first run is judged.
function openTask(bytes, name, options) {
  clear();
  return taskMode.open(bytes, name, options);
}

// The pupil's own program, kept before a lesson was opened, back in the editor.
async function restoreProgram() {
  const keptCopy = await kept.read();
  if (keptCopy) openProgram(keptCopy.bytes, keptCopy.name);
  else openProgram(examples.soubor);
}

async function downloadProgram() {
  const bytes = await currentBytes();
  download(new Blob([bytes], { type: "text/plain" }), `${downloadName(program.name)}.txt`);
}

function openExample() {
  const name = $("examples").value;
  if (!name) return;
  openProgram(examples[name], name);
  $("examples").value = "";
  editor.focus();
}

// Everything shown changes language at once: the findings from the reports in hand.
function changeLanguage() {
  const code = $("language").value;
  setLanguage(code);
  rememberLanguage(code);
  status.relabel();
  findingsCount.relabel();
  relabelEditor(editor);
  findings.relabel(editor);
  taskMode.relabel();
  lessonMode.relabel();
  taskMaker.relabel();
  classView.relabel();
}

// Escape stops a run, once the editor has had it to close its search or a tooltip.
function keyPressed(event) {
  if (event.defaultPrevented) return;
  if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    draw();
  } else if (event.key === "Escape" && busy) {
    event.preventDefault();
    stop();
  }
}

const findings = createFindings({
  checking,
  programBytes: (doc) => program.bytes(doc),
  moveLimit,
  box: $("findings"),
  list: $("findings-list"),
  said: $("findings-said"),
  counted: (count) => findingsCount.show(count),
});

// Inside an LMS the lesson's progress is the LMS's to keep.
const lessonTasks = () => lessonMode.lesson?.tasks.map((task) => task.id) ?? [];
const store = lmsApi ? new ScormLessonProgress(lmsApi, lessonTasks) : undefined;
const { taskMode, lessonMode, taskMaker } = createTaskParts({
  drawing,
  status,
  store,
  page: {
    editor: () => editor,
    currentBytes,
    moveLimit,
    taskOpened(task) {
      $("move-limit").value = task.moveLimit;
      moveLimitEdited();
    },
    openTask,
    showProgram: openProgram,
    keepNow: keepPending,
    restoreProgram,
  },
});

const links = new SharedLinks({
  status,
  question: $("link-question"),
  linkField: $("share-link"),
  currentBytes,
  replaceable: () => startingExample,
  open(shared) {
    openProgram(shared.bytes, null);
    $("move-limit").value = shared.moveLimit;
    moveLimitEdited();
    return keepProgram();
  },
});

const opening = new TaskOpening({
  taskMode,
  lessonMode,
  status,
  links,
  openTask,
  openProgram,
  fileInput: $("open-file"),
  menu: $("tasks"),
});

async function start() {
  const keptCopy = await kept.read();
  startingExample = keptCopy === null;
  const text = keptCopy
    ? program.opened(keptCopy.bytes, keptCopy.name)
    : program.opened(examples.soubor);
  editor = createEditor($("editor"), {
    text,
    onDraw: draw,
    onChange: programChanged,
    extensions: findings.extensions,
  });
  stepping = new Stepping({
    drawing,
    editor,
    turtleCanvas: $("turtle"),
    programBytes: currentBytes,
    moveLimit,
  });
  setRunning(false);

  $("move-limit").addEventListener("input", moveLimitEdited);
  $("draw").addEventListener("click", draw);
  $("stop").addEventListener("click", stop);
  $("clear").addEventListener("click", clear);
  $("step").addEventListener("click", () => step(() => stepping.step()));
  $("step-to-cursor").addEventListener("click", stepToCursor);
  $("step-end").addEventListener("click", endStepping);
  $("save-png").addEventListener("click", savePng);
  $("save-bmp").addEventListener("click", saveBmp);
  $("open").addEventListener("click", () => $("open-file").click());
  $("open-file").addEventListener("change", () => opening.openFile());
  $("download-program").addEventListener("click", downloadProgram);
  $("examples").addEventListener("change", openExample);
  $("share").addEventListener("click", async () => {
    links.share(location.href.split("#")[0], await currentBytes(), moveLimit());
  });
  $("tasks").addEventListener("change", () => opening.openFromMenu());
  $("close-task").addEventListener("click", () => taskMode.close());
  $("make-task").addEventListener("click", () => taskMaker.show());
  $("class-open").addEventListener("click", () =>
    classView.show(
      drawing.openTask,
      lessonMode.isOpen() ? { bytes: encoder.encode(lessonMode.file), name: "lesson" } : null,
    ),
  );
  $("language").addEventListener("change", changeLanguage);
  document.addEventListener("keydown", keyPressed);
  // A link pasted into the address bar of an open page.
  window.addEventListener("hashchange", () => opening.openFromAddress());
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && keepTimer) keepProgram();
  });

  // The lesson or the task open before a reload, unless a link brings another.
  const keptLesson = readKeptLesson();
  const keptTask = readKeptTask();
  const linked = isTaskLink(location.hash) || isLessonLink(location.hash);
  if (lmsApi) {
    const notThere = [$("lesson-leave"), $("lesson-moodle")];
    await openPackagedLesson({ store, lessonMode, status, notThere });
  } else if (keptLesson && !linked) {
    await lessonMode.resume(encoder.encode(keptLesson));
  } else if (keptTask && !linked) {
    const { builtInId, attempts } = keptTask;
    await taskMode.open(encoder.encode(keptTask.file), "task", { builtInId, attempts });
  }
  if (!lmsApi) await opening.openFromAddress();
  offerMoodlePackage({ button: $("lesson-moodle"), lessonMode, drawing, status });
  useOfflineCopy($("new-version"));
  // For the tests and for measuring: the editor as the page holds it, once the page is set up,
  // the keeping of the program made at once, and the class view's pupils as its downloads read
  // them.
  window.turtledraw = {
    editor,
    ready: true,
    keepNow: keepProgram,
    get lastPictureShown() {
      return picture.shownAt;
    },
    builtInTask: (id) => taskMode.builtInFile(id),
    builtInLesson: (id) => taskMode.builtInLesson(id),
    get lastRunEnded() {
      return runEndedAt;
    },
    get lastVerdictShown() {
      return taskMode.verdictShownAt;
    },
    classPupils: () => classView.orderedPupils(),
  };
}

start();
