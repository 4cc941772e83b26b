// The lesson on paper as the page prints it: each task's title and instruction, its target
// 70 mm wide in a light grid of 1 cm squares crossing at the turtle's start, where a triangle
// points where it heads, and nine lines beside it to write the program on; or, in the teacher's
// copy, the solution on them. The sizes and colours are turtle-render --worksheet's.
import { PICTURE_SIZE } from "./picture-size.js";
import { t } from "./texts.js";

// 700 px to 70 mm: a millimetre is 10 px, and the grid's squares of 100 px are centimetres.
const TARGET_MILLIMETRES = 70;
const GRID_PIXELS = 100;
const RULES_BESIDE = 9;
// Light, each component at least 0.7 of white, so that the ink stands out over them.
const GRID = "rgb(209 219 230)";
const BORDER = "rgb(184 196 209)";
const START_MARKER = "rgb(245 184 184)";
// The turtle at the start, in pixels of the target: its centre on the start, pointing up.
const MARKER_HEIGHT = 42;
const MARKER_HALF_BASE = 15;
// Line widths in points, as printed, turned into pixels of the target.
const PIXELS_PER_POINT = PICTURE_SIZE / ((TARGET_MILLIMETRES / 25.4) * 72);
const GRID_LINE = 0.3 * PIXELS_PER_POINT;
const BORDER_LINE = 0.6 * PIXELS_PER_POINT;

function element(name, className, text) {
  const made = document.createElement(name);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

function drawGrid(context) {
  const centre = PICTURE_SIZE / 2;
  context.lineWidth = GRID_LINE;
  context.strokeStyle = GRID;
  context.beginPath();
  for (let at = centre % GRID_PIXELS; at < PICTURE_SIZE; at += GRID_PIXELS) {
    context.moveTo(at, 0);
    context.lineTo(at, PICTURE_SIZE);
    context.moveTo(0, at);
    context.lineTo(PICTURE_SIZE, at);
  }
  context.stroke();
  context.fillStyle = START_MARKER;
  context.beginPath();
  context.moveTo(centre, centre - (MARKER_HEIGHT * 2) / 3);
  context.lineTo(centre + MARKER_HALF_BASE, centre + MARKER_HEIGHT / 3);
  context.lineTo(centre - MARKER_HALF_BASE, centre + MARKER_HEIGHT / 3);
  context.closePath();
  context.fill();
  context.lineWidth = BORDER_LINE;
  context.strokeStyle = BORDER;
  context.strokeRect(0, 0, PICTURE_SIZE, PICTURE_SIZE);
}

// The target's ink (RGBA, white transparent) over the grid, each pixel where it falls.
function targetCanvas(ink) {
  const canvas = element("canvas", "worksheet-target");
  canvas.width = canvas.height = PICTURE_SIZE;
  const context = canvas.getContext("2d");
  context.fillStyle = "white";
  context.fillRect(0, 0, PICTURE_SIZE, PICTURE_SIZE);
  drawGrid(context);
  const inkOnly = new OffscreenCanvas(PICTURE_SIZE, PICTURE_SIZE);
  const image = new ImageData(new Uint8ClampedArray(ink.buffer), PICTURE_SIZE, PICTURE_SIZE);
  inkOnly.getContext("2d").putImageData(image, 0, 0);
  context.imageSmoothingEnabled = false;
  context.drawImage(inkOnly, 0, 0);
  return canvas;
}

// The lines to write on; in the teacher's copy, the solution's lines on them, and beyond the
// nine the solution's further lines below the target.
function writingLines(task, withSolutions) {
  const column = element("div", "worksheet-writing");
  column.append(
    element("p", "worksheet-label", t(withSolutions ? "worksheetSolution" : "worksheetProgram")),
  );
  const written = withSolutions ? task.solution : [];
  const lines = Math.max(RULES_BESIDE, written.length);
  for (let row = 0; row < lines; ++row) {
    column.append(element("p", "worksheet-line", written[row] ?? ""));
  }
  // A task without a solution says so on its first line.
  if (withSolutions && written.length === 0) {
    const first = column.children[1];
    first.classList.add("worksheet-none");
    first.textContent = t("worksheetNoSolution");
  }
  return column;
}

function taskBlock(task, number, withSolutions) {
  const block = element("section", "worksheet-task");
  block.append(
    element("h2", "", `${number}. ${task.title}`),
    element("p", "worksheet-instruction", task.instruction),
  );
  const body = element("div", "worksheet-body");
  const frame = element("div", "worksheet-frame");
  frame.append(targetCanvas(task.target));
  body.append(frame, writingLines(task, withSolutions));
  block.append(body);
  return block;
}

// The line at each page's foot, as a CSS string for the print style sheet's page margin, which
// reads it from the root element.
function footer() {
  const scale = t("worksheetScale", {
    centimetres: TARGET_MILLIMETRES / 10,
    per_millimetre: PICTURE_SIZE / TARGET_MILLIMETRES,
    grid: GRID_PIXELS,
  });
  return `"${scale.replace(/["\\]/g, "\\$&")}"`;
}

// Fills section with the sheet of tasks: [{ title, instruction, target, solution }], the texts
// in the page's language, solution the programs' lines.
export function fillWorksheet(section, tasks, withSolutions) {
  const header = withSolutions
    ? element("p", "worksheet-heading", t("worksheetTeachersCopy"))
    : element("p", "worksheet-name", t("worksheetName"));
  section.replaceChildren(
    header,
    ...tasks.map((task, index) => taskBlock(task, index + 1, withSolutions)),
  );
  section.dataset.copy = withSolutions ? "teacher" : "pupil";
  document.documentElement.style.setProperty("--worksheet-scale", footer());
}
