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

// What a run's end says: how long it took, or that it drew nothing and why. A run drew when the
// turtle moved with its pen down, even over lines already there; a white pen that changed no
// pixel drew nothing that shows.
export function runStatus(result, moveLimit) {
  if (result.penDownMoves > 0) {
    const white = (result.pen.color & 0xffffff) === 0xffffff;
    if (!result.drew && white) return ["nothingWhite", {}];
    return ["drawn", { ms: Math.round(result.milliseconds) }];
  }
  if (moveLimit <= 0) return ["nothingLimit", {}];
  return ["nothingPenUp", {}];
}
