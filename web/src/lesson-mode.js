// Lesson mode: a lesson's tasks in order, listed above the open one with a tick for each solved
// and how many are, and "Další úloha". Each task keeps its own program, its attempts and its
// tick in the lesson's progress (lesson-progress.js says how, and what may stand in for the
// browser's storage); a task's first visit opens an empty program, and leaving the lesson gives
// back the pupil's own program, which the lesson never touches.
import { download } from "./downloads.js";
import { forgetLesson, keepLesson } from "./kept-lesson.js";
import { makeLessonLink } from "./lesson-link.js";
import { offerLink } from "./link-field.js";
import { inCurrentLanguage, t } from "./texts.js";

const encoder = new TextEncoder();

export class LessonMode {
  // elements: panel, title, introduction, list, count, next, link, linkField, leave.
  // store: the progress' store. page: openTask(bytes, name, options) opens a task as the page
  // does, resolving with whether it opened; showProgram(bytes, name) puts a task's program in
  // the editor; keepNow() keeps an edit not yet kept where it belongs now, resolving once done;
  // restoreProgram() gives the editor back the pupil's own program.
  constructor({ drawing, status, store, elements, page }) {
    Object.assign(this, { drawing, status, store, page }, elements);
    this.lesson = null;
    this.next.addEventListener("click", () => this.openTask(this.index + 1));
    this.leave.addEventListener("click", () => this.close());
    this.link.addEventListener("click", () => this.offerLink());
  }

  isOpen() {
    return this.lesson !== null;
  }

  // Opens a lesson file's bytes, named name for an error. Resolves with true once it is open,
  // false where it cannot be read (the status says why), and "notLesson" where the bytes are no
  // lesson file, so that they may be opened as a task.
  async open(bytes, name) {
    const answer = await this.drawing.ask({ type: "lesson", bytes: bytes.slice(), name });
    if (answer.notLesson) return "notLesson";
    if (!answer.ok) {
      this.status.show("lessonBroken", { errors: answer.errors ?? { en: answer.error ?? "" } });
      return false;
    }
    // An edit of the pupil's own program, or of the task open before, goes where it belongs.
    await this.page.keepNow();
    const { lesson } = answer;
    const progress = await this.store.load(lesson.id);
    this.lesson = lesson;
    this.file = new TextDecoder().decode(bytes);
    this.progress = progress;
    this.index = -1;
    keepLesson(this.file);
    this.render();
    this.panel.hidden = false;
    this.linkField.parentElement.hidden = true;
    document.body.dataset.lesson = "open";
    const current = lesson.tasks.findIndex((task) => task.id === progress.current);
    await this.openTask(Math.max(current, 0));
    return true;
  }

  // The lesson kept over a reload, opened again; a copy that no longer opens is forgotten, so
  // that the next reload does not say so again.
  async resume(bytes) {
    if ((await this.open(bytes, "lesson")) !== true) forgetLesson();
  }

  // The lesson's task at index; the program of the task open before is kept first.
  async openTask(index) {
    const task = this.lesson?.tasks[index];
    if (!task) return;
    if (this.index >= 0) await this.page.keepNow();
    this.index = index;
    this.progress.current = task.id;
    const entry = this.entry();
    const opened = await this.page.openTask(encoder.encode(task.file), task.id, {
      attempts: entry.attempts,
      inLesson: true,
    });
    if (!opened) return;
    this.page.showProgram(entry.program ?? new Uint8Array(0), task.id);
    this.render();
    await this.save();
  }

  entry(id = this.lesson.tasks[this.index].id) {
    this.progress.tasks[id] ??= { solved: false, attempts: 0, program: null };
    return this.progress.tasks[id];
  }

  // Where the editor's program goes while the lesson is open: to the task open now.
  programKeeper() {
    const entry = this.entry();
    return {
      keep: ({ bytes }) => {
        entry.program = bytes.slice();
        return this.save();
      },
    };
  }

  // Told of each verdict on the open task's picture.
  judged({ matches, attempts }) {
    if (!this.lesson) return;
    const entry = this.entry();
    entry.solved ||= matches;
    entry.attempts = attempts;
    this.render();
    this.save();
  }

  // Resolves with whether the store kept the progress; the status says so where it did not.
  async save() {
    const saved = await this.store.save(this.lesson.id, this.progress);
    if (!saved) this.status.show("notKept");
    return saved;
  }

  async close() {
    if (!this.lesson) return;
    await this.page.keepNow();
    this.lesson = null;
    this.panel.hidden = true;
    delete document.body.dataset.lesson;
    forgetLesson();
    this.page.closeTask();
    await this.page.restoreProgram();
  }

  async offerLink() {
    const made = await makeLessonLink(location.href.split("#")[0], this.file);
    if (made.tooLong) {
      this.status.show("lessonTooLong", { kb: Math.ceil(made.tooLong / 1024) });
      download(new Blob([this.file], { type: "application/json" }), `${this.lesson.id}.lesson`);
      return;
    }
    const copied = await offerLink(this.linkField, made.link);
    this.status.show(copied ? "lessonLinkMade" : "lessonLinkMadeNoClipboard");
  }

  solvedCount() {
    return this.lesson.tasks.filter((task) => this.progress.tasks[task.id]?.solved).length;
  }

  render() {
    if (!this.lesson) return;
    const { lesson } = this;
    this.title.textContent = t("lessonNamed", { title: inCurrentLanguage(lesson.title) });
    this.introduction.textContent = inCurrentLanguage(lesson.introduction);
    this.list.replaceChildren(
      ...lesson.tasks.map((task, index) => {
        const item = document.createElement("li");
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.task = task.id;
        const solved = Boolean(this.progress.tasks[task.id]?.solved);
        button.dataset.solved = solved;
        button.textContent = inCurrentLanguage(task.title) + (solved ? " ✓" : "");
        if (index === this.index) button.setAttribute("aria-current", "step");
        button.addEventListener("click", () => this.openTask(index));
        item.append(button);
        return item;
      }),
    );
    this.count.textContent = t("lessonCount", {
      solved: this.solvedCount(),
      count: lesson.tasks.length,
    });
    this.next.disabled = this.index >= lesson.tasks.length - 1;
    // Where the list is one row that scrolls sideways (a narrow screen), the open task is in it.
    if (this.list.scrollWidth > this.list.clientWidth) {
      const current = this.list.querySelector("[aria-current]");
      current?.scrollIntoView({ block: "nearest", inline: "nearest" });
    }
  }

  relabel() {
    this.render();
  }
}
