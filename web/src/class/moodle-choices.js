// What the teacher chose for Moodle's grading worksheet, kept in the browser for the next class:
// the points for a match, and the worksheet's four columns by their headers where its headers are
// not Moodle's English ones.
const POINTS_KEY = "turtledraw.moodlePoints";
const COLUMNS_KEY = "turtledraw.moodleColumns";

// At most the maximum of Moodle's new assignment (100) and of the ten-point assignments common
// at school, so that Moodle, which skips a grade above the assignment's maximum, takes it: the
// engine keeps a grade within the row's maximum only where the worksheet's headers are Moodle's
// English ones. A teacher grading otherwise sets it once.
export const DEFAULT_POINTS = 10;

function read(key) {
  try {
    return JSON.parse(localStorage.getItem(key));
  } catch {
    return null;
  }
}

function keep(key, value) {
  try {
    localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // The browser keeps nothing: the choice holds until the page is left.
  }
}

// Points as the field gives them: a number not below 0, or none.
export function pointsIn(text) {
  const points = Number(text);
  return text.trim() !== "" && Number.isFinite(points) && points >= 0 ? points : null;
}

export function readPoints() {
  const kept = read(POINTS_KEY);
  return typeof kept === "number" && pointsIn(String(kept)) !== null ? kept : DEFAULT_POINTS;
}

export const keepPoints = (points) => keep(POINTS_KEY, points);

// The headers of the identifier, the grade, the last change of the grade and the feedback
// comments, in that order; null where none were chosen.
export function readColumns() {
  const kept = read(COLUMNS_KEY);
  const valid =
    Array.isArray(kept) && kept.length === 4 && kept.every((name) => typeof name === "string");
  return valid ? kept : null;
}

export const keepColumns = (columns) => keep(COLUMNS_KEY, columns);
