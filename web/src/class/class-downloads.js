// The class view's three downloads, from the class once it is judged: the results table, Moodle's
// grading worksheet filled in, and the feedback for each pupil. Their buttons stay disabled while
// there is nothing judged, or the class is still being judged, so that no file is ever of a part
// of the class.
import { feedbackZip } from "./feedback-zip.js";
import { MoodleGrades } from "./moodle-grades.js";
import { resultsCsv } from "./results-csv.js";
import { downloadName } from "../download-names.js";
import { download } from "../downloads.js";
import { t } from "../texts.js";

export class ClassDownloads {
  // ask sends the class view's worker a message; pupils() gives the class's records in the
  // view's order; taskTitle() the open task's title in the page's language.
  constructor({ ask, pupils, taskTitle }) {
    const $ = (id) => document.getElementById(id);
    this.pupils = pupils;
    this.taskTitle = taskTitle;
    this.status = $("class-download-status");
    this.buttons = ["class-results", "class-moodle", "class-feedback"].map($);
    this.moodle = new MoodleGrades({ ask, pupils });
    this.failure = null;
    $("class-results").addEventListener("click", () =>
      this.save(() => resultsCsv(ask, pupils()), "classResultsFile", "csv"),
    );
    $("class-feedback").addEventListener("click", () =>
      this.save(() => feedbackZip(ask, pupils()), "classFeedbackFile", "zip"),
    );
    this.allow(false);
  }

  // ready: the class is judged, with at least one pupil.
  allow(ready) {
    for (const button of this.buttons) button.disabled = !ready;
    if (!ready) {
      this.moodle.reset();
      this.say(null);
    }
  }

  // A download named by its kind and the task: "vysledky-Domeček.csv".
  async save(make, nameKey, extension) {
    this.say(null);
    try {
      const name = `${t(nameKey)}-${downloadName(this.taskTitle() || null)}.${extension}`;
      download(await make(), name);
    } catch (error) {
      this.say(String(error?.message ?? error));
    }
  }

  say(failure) {
    this.failure = failure;
    this.relabel();
  }

  relabel() {
    this.status.textContent = this.failure === null ? "" : t("failed", { message: this.failure });
    this.status.hidden = this.failure === null;
    this.moodle.relabel();
  }
}
