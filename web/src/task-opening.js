// Where tasks and lessons come from: a file chosen with Otevřít…, the "Úlohy" menu's tasks and
// lessons, and task and lesson links. A task on its own leaves the lesson open before, which gives
// the pupil's program back; a link is read once and leaves the address bar, and neither a task's
// nor a lesson's link touches the pupil's kept program.
import { nameOfFile } from "./download-names.js";
import { isLessonLink, readLessonLink } from "./lesson-link.js";
import { isTaskLink, readTaskLink } from "./task-link.js";
import { t } from "./texts.js";

const encoder = new TextEncoder();
const LESSON = "lesson:";

// A task or lesson file begins as a JSON object does; a program cannot.
const looksLikeJson = (bytes) => {
  const first = bytes.findIndex((byte) => ![0x20, 0x09, 0x0d, 0x0a].includes(byte));
  return first >= 0 && bytes[first] === 0x7b;
};

const leaveAddress = () => history.replaceState(history.state, "", location.href.split("#")[0]);

export class TaskOpening {
  // openTask(bytes, name, options) opens a task as the page does; openProgram(bytes, name) puts
  // a program in the editor; links: the program links (shared-link.js).
  constructor({ taskMode, lessonMode, status, links, openTask, openProgram, fileInput, menu }) {
    Object.assign(this, { taskMode, lessonMode, status, links, openTask, openProgram });
    Object.assign(this, { fileInput, menu });
  }

  async openLoneTask(bytes, name, options) {
    await this.lessonMode.close();
    return this.openTask(bytes, name, options);
  }

  // A JSON file is a lesson or a task file, as the engine finds.
  async openFile() {
    const file = this.fileInput.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.fileInput.value = "";
    if (!looksLikeJson(bytes)) this.openProgram(bytes, nameOfFile(file.name));
    else if ((await this.lessonMode.open(bytes, file.name)) === "notLesson") {
      await this.openLoneTask(bytes, file.name);
    }
  }

  openFromMenu() {
    const choice = this.menu.value;
    this.menu.value = "";
    const lessonId = choice.startsWith(LESSON) ? choice.slice(LESSON.length) : null;
    const lesson = lessonId && this.taskMode.builtInLesson(lessonId);
    if (lesson) {
      this.lessonMode.open(encoder.encode(lesson), lessonId);
      return;
    }
    const file = this.taskMode.builtInFile(choice);
    if (file) this.openLoneTask(encoder.encode(file), choice, { builtInId: choice });
  }

  async openTaskLink() {
    const bytes = await readTaskLink(location.hash);
    leaveAddress();
    if (bytes) await this.openLoneTask(bytes, t("taskLink"));
    else this.status.show("taskLinkBroken");
  }

  async openLessonLink() {
    const bytes = await readLessonLink(location.hash);
    leaveAddress();
    if (!bytes || (await this.lessonMode.open(bytes, t("lessonLink"))) === "notLesson") {
      this.status.show("lessonLinkBroken");
    }
  }

  openFromAddress() {
    if (isLessonLink(location.hash)) return this.openLessonLink();
    if (isTaskLink(location.hash)) return this.openTaskLink();
    return this.links.openFromAddress();
  }
}
