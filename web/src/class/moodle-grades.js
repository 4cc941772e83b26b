// "Známky pro Moodle…": the teacher chooses the grading worksheet downloaded from Moodle's
// assignment ("Download grading worksheet"); the engine fills in each pupil's grade (the points
// for a match, else 0), comments and time of the grade, as turtle-render --moodle-worksheet does,
// and the page hands the file back for "Upload grading worksheet". Where the worksheet's headers
// are not Moodle's English ones, the engine says which columns it lacks, and the teacher picks
// the four from the worksheet's header row. What the engine notes (a pupil with no row, a row
// with no pupil) is listed.
import { keepColumns, keepPoints, pointsIn, readColumns, readPoints } from "./moodle-choices.js";
import { judgedPrograms } from "./pupil-records.js";
import { commentsText } from "./result-words.js";
import { nameOfFile } from "../download-names.js";
import { download } from "../downloads.js";
import { inCurrentLanguage, t } from "../texts.js";

// The selects of the four columns, in the engine's order.
const COLUMN_SELECTS = [
  "class-moodle-identifier",
  "class-moodle-grade",
  "class-moodle-modified",
  "class-moodle-comments",
];

// A class's worksheet has a few kilobytes, and its header row a dozen columns or so (one more for
// each field of the pupils' profiles shown); a file far larger is no worksheet and is not read,
// and of a header row far longer only its first columns are offered.
const LARGEST_WORKSHEET_MB = 32;
const MOST_COLUMNS = 200;

// The teacher's clock, as Moodle's site in the same time zone writes it.
function localNow(now = new Date()) {
  return {
    year: now.getFullYear(),
    month: now.getMonth() + 1,
    day: now.getDate(),
    hour: now.getHours(),
    minute: now.getMinutes(),
  };
}

function gradeOf(pupil) {
  const [program] = judgedPrograms(pupil);
  const { name, number } = pupil;
  if (!program) return { name, number, matches: false, comments: t("classNoProgram") };
  const { verdict } = program;
  return { name, number, matches: Boolean(verdict.matches), comments: commentsText(verdict) };
}

// Only the message of a column not found names the columns it lacks.
const asksForColumns = (message) => "columns" in message.arguments;

export class MoodleGrades {
  // ask sends the class view's worker a message; pupils() gives the class's records.
  constructor({ ask, pupils }) {
    const $ = (id) => document.getElementById(id);
    this.ask = ask;
    this.pupils = pupils;
    this.toggle = $("class-moodle");
    this.panel = $("class-moodle-panel");
    this.points = $("class-moodle-points");
    this.columns = $("class-moodle-columns");
    this.selects = COLUMN_SELECTS.map($);
    this.fillButton = $("class-moodle-fill");
    this.status = $("class-moodle-status");
    this.notes = $("class-moodle-notes");
    this.worksheet = null;
    // What the panel says, kept so that a switch of language says it again: { key, values } of
    // a page's text or { message } of the engine's, and the engine's notes.
    this.said = null;
    this.noted = [];

    this.points.value = String(readPoints());
    this.points.addEventListener("change", () => {
      const points = pointsIn(this.points.value);
      if (points !== null) keepPoints(points);
    });
    this.toggle.addEventListener("click", () => this.show(this.panel.hidden));
    const input = $("class-moodle-input");
    $("class-moodle-file").addEventListener("click", () => input.click());
    input.addEventListener("change", async () => {
      const [file] = input.files;
      input.value = "";
      if (!file) return;
      if (file.size > LARGEST_WORKSHEET_MB * 1024 * 1024) {
        this.columns.hidden = true;
        const values = { name: file.name, size: LARGEST_WORKSHEET_MB };
        this.say({ key: "classMoodleTooLarge", values }, []);
        return;
      }
      this.worksheet = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
      this.fill(null);
    });
    for (const select of this.selects) {
      select.addEventListener("change", () => this.allowFilling());
    }
    this.fillButton.addEventListener("click", () => {
      const chosen = this.selects.map((select) => select.value);
      keepColumns(chosen);
      this.fill(chosen);
    });
  }

  show(shown) {
    this.panel.hidden = !shown;
    this.toggle.setAttribute("aria-expanded", String(shown));
  }

  // A new class: what was said of the last one's worksheet goes.
  reset() {
    this.show(false);
    this.worksheet = null;
    this.columns.hidden = true;
    this.say(null, []);
  }

  // columns: the four headers the teacher picked, or null for Moodle's English ones.
  async fill(columns) {
    const { name, bytes } = this.worksheet;
    const points = pointsIn(this.points.value) ?? readPoints();
    const copy = bytes.slice();
    const request = {
      name,
      points,
      now: localNow(),
      columns,
      grades: this.pupils().map(gradeOf),
    };
    const answer = await this.ask({ type: "class-fill-worksheet", bytes: copy, request }, [
      copy.buffer,
    ]);
    if (!answer.ok) {
      this.columns.hidden = true;
      this.say({ key: "failed", values: { message: answer.error ?? answer.engineFailed } }, []);
    } else if (!answer.filled) {
      if (asksForColumns(answer.error)) this.askForColumns(answer.headers);
      else this.columns.hidden = true;
      this.say({ message: answer.error }, []);
    } else {
      this.columns.hidden = true;
      const filledName = `${nameOfFile(name) ?? "worksheet"}-${t("classFilledFile")}.csv`;
      download(new Blob([answer.bytes], { type: "text/csv;charset=utf-8" }), filledName);
      this.say({ key: "classMoodleFilled", values: { name: filledName } }, answer.notes);
    }
  }

  // The worksheet's headers in each select, the teacher's last choice picked where it is one.
  askForColumns(headers) {
    const kept = readColumns() ?? [];
    this.selects.forEach((select, index) => {
      const none = new Option(t("classMoodleNoColumn"), "");
      const options = headers.slice(0, MOST_COLUMNS).map((header) => new Option(header, header));
      select.replaceChildren(none, ...options);
      select.value = headers.includes(kept[index]) ? kept[index] : "";
    });
    this.columns.hidden = false;
    this.allowFilling();
    this.selects[0].focus();
  }

  allowFilling() {
    this.fillButton.disabled = this.selects.some((select) => select.value === "");
  }

  say(said, notes) {
    this.said = said;
    this.noted = notes;
    this.relabel();
  }

  relabel() {
    const { said } = this;
    this.status.textContent = !said
      ? ""
      : said.message
        ? inCurrentLanguage(said.message.text)
        : t(said.key, said.values);
    this.notes.replaceChildren(
      ...this.noted.map((note) => {
        const item = document.createElement("li");
        item.textContent = inCurrentLanguage(note.text);
        return item;
      }),
    );
    this.notes.hidden = this.noted.length === 0;
    this.selects.forEach((select) => {
      if (select.options[0]?.value === "") select.options[0].textContent = t("classMoodleNoColumn");
    });
  }
}
