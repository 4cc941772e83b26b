// Keeps what a pupil needs in view on a small screen: the picture, brought into view when a run
// or a step draws on it, and the count of findings beside the editor while their list is
// scrolled out of view.
import { t } from "./texts.js";

// Scrolls the least that shows the whole picture, and a task's verdict above it, if part of them
// is out of view. The editor scrolls to a step's word when it next lays itself out: the picture
// comes after it.
export function showPicture() {
  requestAnimationFrame(() => {
    const view = document.querySelector(".view");
    const box = view.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight) view.scrollIntoView({ block: "nearest" });
  });
}

export class FindingsCount {
  constructor(button, list) {
    this.button = button;
    this.count = 0;
    this.listInView = true;
    new IntersectionObserver(([entry]) => {
      this.listInView = entry.isIntersecting;
      this.update();
    }).observe(list);
    button.addEventListener("click", () => list.scrollIntoView({ block: "nearest" }));
    // Labelled now, not when the observer first reports, so that the page's texts are whole
    // from the start.
    this.update();
  }

  show(count) {
    this.count = count;
    this.update();
  }

  update() {
    this.button.hidden = this.listInView || this.count === 0;
    this.relabel();
  }

  relabel() {
    this.button.textContent = t("findingsCount", { count: this.count });
  }
}
