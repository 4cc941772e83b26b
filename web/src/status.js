// The status line under the controls: what the last run, step or action did, in the page's
// language, kept as a text's name and values so that a change of language says it again.
import { t } from "./texts.js";

export class Status {
  constructor(element) {
    this.element = element;
    this.key = "";
    this.values = {};
  }

  show(key, values = {}) {
    this.key = key;
    this.values = values;
    this.element.textContent = key ? t(key, values) : "";
  }

  clear() {
    this.show("");
  }

  relabel() {
    this.show(this.key, this.values);
  }
}

// What a run's end says: how long it took, or that it put no pixel on the picture and why.
export function runStatus(result, moveLimit) {
  if (result.drew) return ["drawn", { ms: Math.round(result.milliseconds) }];
  if (moveLimit <= 0) return ["nothingLimit", {}];
  const white = (result.pen.color & 0xffffff) === 0xffffff;
  if (result.pen.width > 0 && white) return ["nothingWhite", {}];
  return ["nothingPenUp", {}];
}
