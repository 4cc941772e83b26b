// The page: wires the editor, the controls and the picture to the two workers. Every run and
// every check is the core's, in a worker; this moves text, pixels and findings between them.
import { forceLinting } from "@codemirror/lint";
import { Transaction } from "@codemirror/state";
import { Checking } from "./checking.js";
import { createEditor } from "./editor.js";
import { Drawing } from "./drawing.js";
import { download } from "./downloads.js";
import { examples } from "./examples.js";
import { readMoveLimit } from "./move-limit.js";
import { Picture } from "./picture.js";
import { Program } from "./program.js";
import { createFindings } from "./findings.js";
import { relabelEditor } from "./editor-texts.js";
import { makeLink, readLink } from "./share.js";
import { Stepping } from "./stepping.js";
import { browserLanguage, setLanguage, t } from "./texts.js";

const $ = (id) => document.getElementById(id);
const STORAGE_KEY = "turtledraw.program";
const OPENED = "turtledraw.opened";

// The page's texts in the browser's language, ahead of the editor, which takes its words too.
setLanguage(browserLanguage());
$("language").value = document.documentElement.lang;

const picture = new Picture($("picture"), document.querySelector(".frame"));
const drawing = new Drawing(picture, window.firstDrawWorker);
const program = new Program();
let status = { key: "", values: {} };

function showStatus(key, values = {}) {
  status = { key, values };
  $("status").textContent = key ? t(key, values) : "";
}

function setRunning(running) {
  document.body.dataset.state = running ? "running" : "idle";
  for (const id of ["draw", "step", "step-to-cursor"]) $(id).disabled = running;
  $("stop").disabled = !running;
  $("step-end").disabled = running || !stepping.isActive();
}

function moveLimit() {
  const value = readMoveLimit($("move-limit").value);
  if (value === null) $("move-limit").value = "0";
  return value ?? 0;
}

async function draw() {
  if (drawing.isRunning()) return;
  stepping.end({ restore: true });
  setRunning(true);
  showStatus("running");
  const result = await drawing.run({
    source: program.bytes(editorText),
    moveLimit: moveLimit(),
    movesPerSecond: Number($("speed").value),
    wordLimit: -1,
  });
  setRunning(false);
  if (result.stopped) showStatus("stopped");
  else if (result.ok) showStatus("drawn", { ms: Math.round(result.milliseconds) });
  else showFailure(result);
}

function showFailure(result) {
  if (result.engineFailed) showStatus("engineFailed", { message: result.engineFailed });
  else showStatus("failed", { message: result.error });
}

function stop() {
  drawing.stop();
}

function clear() {
  stepping.end();
  drawing.clear();
  showStatus("");
}

const editorText = () => editor.state.doc.toString();

// The program is kept in the browser's storage a moment after typing stops; one too large for
// the storage is not kept.
const KEEP_DELAY = 500;
const LONGEST_KEPT = 1 << 20;
let keepTimer = 0;

function keepProgram() {
  if (editor.state.doc.length > LONGEST_KEPT) return;
  try {
    localStorage.setItem(STORAGE_KEY, editorText());
  } catch {
    // Storage may be full or refused: the program is still in the editor.
  }
}

function programChanged(update) {
  if (!update.transactions.some((tr) => tr.annotation(Transaction.userEvent) === OPENED)) {
    program.edited();
  }
  $("findings").dataset.state = "stale";
  clearTimeout(keepTimer);
  keepTimer = setTimeout(keepProgram, KEEP_DELAY);
}

// Shows bytes that were opened: a file, an example, a share link.
function openProgram(bytes) {
  const text = program.opened(bytes);
  editor.dispatch({
    changes: { from: 0, to: editor.state.doc.length, insert: text },
    annotations: Transaction.userEvent.of(OPENED),
  });
}

function startingProgram() {
  const kept = localStorage.getItem(STORAGE_KEY);
  return kept ?? program.opened(examples.soubor);
}

const checking = new Checking(drawing.compiled);
const findings = createFindings({
  checking,
  programBytes: () => program.bytes(editorText),
  moveLimit: () => readMoveLimit($("move-limit").value) ?? 0,
  list: $("findings"),
});
const editor = createEditor($("editor"), {
  text: startingProgram(),
  onDraw: draw,
  onChange: programChanged,
  extensions: findings.extensions,
});
$("move-limit").addEventListener("input", () => forceLinting(editor));

const stepping = new Stepping({
  drawing,
  editor,
  turtleCanvas: $("turtle"),
  programBytes: () => program.bytes(editorText),
  moveLimit,
});

async function step(how) {
  if (drawing.isRunning()) return;
  setRunning(true);
  const result = await how();
  setRunning(false);
  if (!result.ok) showFailure(result);
  else if (result.step) {
    const { line } = result.step;
    showStatus(line ? "stepAt" : "stepEnded", { step: stepping.words(), line });
  }
}
$("step").addEventListener("click", () => step(() => stepping.step()));
$("step-to-cursor").addEventListener("click", () => {
  const { state } = editor;
  const line = state.doc.lineAt(state.selection.main.head).number;
  step(() => stepping.toLine(line));
});
$("step-end").addEventListener("click", () => {
  stepping.end();
  setRunning(false);
  showStatus("");
});

$("draw").addEventListener("click", draw);
$("stop").addEventListener("click", stop);
$("clear").addEventListener("click", clear);
document.addEventListener("keydown", (event) => {
  if (event.key === "Enter" && (event.ctrlKey || event.metaKey) && !event.defaultPrevented) {
    event.preventDefault();
    draw();
  }
});

$("save-png").addEventListener("click", () => {
  $("picture").toBlob((blob) => download(blob, "obrazek.png"), "image/png");
});
$("save-bmp").addEventListener("click", async () => {
  const bytes = await drawing.bmp();
  if (!bytes) {
    showStatus("engineFailed", { message: drawing.failure });
    return;
  }
  download(new Blob([bytes], { type: "image/bmp" }), "obrazek.bmp");
});

$("open").addEventListener("click", () => $("open-file").click());
$("open-file").addEventListener("change", async () => {
  const file = $("open-file").files[0];
  if (!file) return;
  openProgram(new Uint8Array(await file.arrayBuffer()));
  $("open-file").value = "";
});
$("download-program").addEventListener("click", () => {
  const bytes = program.bytes(editorText);
  download(new Blob([bytes], { type: "text/plain" }), "program.txt");
});
$("examples").addEventListener("change", () => {
  const name = $("examples").value;
  if (!name) return;
  openProgram(examples[name]);
  $("examples").value = "";
  editor.focus();
});

$("share").addEventListener("click", async () => {
  const base = location.href.split("#")[0];
  const result = await makeLink(base, program.bytes(editorText), moveLimit());
  if (result.tooLong) {
    showStatus("shareTooLong", { kb: Math.ceil(result.tooLong / 1024) });
    return;
  }
  history.replaceState(null, "", result.link);
  try {
    await navigator.clipboard.writeText(result.link);
    showStatus("shareMade");
  } catch {
    showStatus("shareMadeNoClipboard");
  }
});

// A share link opened, or pasted into the address bar of an open page.
async function restoreFromLink() {
  const shared = await readLink(location.hash);
  if (!shared) return;
  if (shared.broken) {
    showStatus("shareBroken");
    return;
  }
  openProgram(shared.bytes);
  $("move-limit").value = shared.moveLimit;
}
window.addEventListener("hashchange", restoreFromLink);

// Everything shown changes language at once: the findings from the reports in hand.
$("language").addEventListener("change", () => {
  setLanguage($("language").value);
  showStatus(status.key, status.values);
  relabelEditor(editor);
  findings.relabel(editor);
});
setRunning(false);

// For the tests and for measuring: the editor as the page holds it, once the page is set up.
restoreFromLink().then(() => {
  window.turtledraw = {
    editor,
    ready: true,
    get lastPictureShown() {
      return picture.shownAt;
    },
  };
});
