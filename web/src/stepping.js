// Step mode: the program runs up to a word and stops there, showing the turtle and marking the
// word that runs next. Each step runs the program again from the picture it started on, up to
// one word further: a run of a few words costs next to nothing.
import { editorPosition, lineStarts, unitsBefore } from "./byte-positions.js";
import { markNextWord } from "./step-highlight.js";
import { showTurtle } from "./turtle-marker.js";

// Bytes that end a word in the source: blanks, line breaks and the signs the normalizer turns
// into word breaks.
const WORD_ENDS = new Set([..." \t\r\n(),{}"].map((c) => c.charCodeAt(0)));

export class Stepping {
  constructor({ drawing, editor, turtleCanvas, programBytes, moveLimit }) {
    Object.assign(this, { drawing, editor, turtleCanvas, programBytes, moveLimit });
    this.state = null;
  }

  isActive() {
    return this.state !== null;
  }

  // Runs the program up to `words` words from the picture stepping started on.
  async runTo(words) {
    if (!this.state) this.state = { base: this.drawing.picture.snapshot(), words: 0 };
    this.drawing.load(this.state.base);
    const source = await this.programBytes();
    const result = await this.drawing.run({
      source: source.slice(),
      moveLimit: this.moveLimit(),
      movesPerSecond: 0,
      wordLimit: words,
    });
    if (!result.ok || !result.step) return result;
    this.state.words = words;
    this.show(source, result.step);
    return result;
  }

  step() {
    return this.runTo((this.state?.words ?? 0) + 1);
  }

  // Steps on until the word that runs next stands on the line or past it, or the program
  // ends. Words run in the order of the source (there are no loops), so the next word's line
  // grows with the words run: a doubling search and a halving one find the step.
  async toLine(line) {
    const reaches = async (words) => {
      const result = await this.runTo(words);
      return !result.ok || !result.step || result.step.line === 0 || result.step.line >= line;
    };
    let low = 0;
    let high = 1;
    while (!(await reaches(high))) {
      low = high;
      high *= 2;
    }
    while (high - low > 1) {
      const middle = Math.floor((low + high) / 2);
      if (await reaches(middle)) high = middle;
      else low = middle;
    }
    return this.runTo(high);
  }

  show(source, step) {
    showTurtle(this.turtleCanvas, step);
    let range = null;
    if (step.line > 0) {
      const doc = this.editor.state.doc;
      const starts = lineStarts(source, step.line);
      const first = starts[step.line - 1] + step.column - 1;
      let last = first + 1;
      if (!WORD_ENDS.has(source[first])) {
        while (last < source.length && !WORD_ENDS.has(source[last])) ++last;
      }
      const at = (column) => unitsBefore(source, starts, step.line, column);
      const from = editorPosition(doc, step.line, at(step.column));
      const to = editorPosition(doc, step.line, at(step.column + last - first));
      range = { from, to };
    }
    this.editor.dispatch({
      effects: markNextWord.of(range),
      selection: range ? { anchor: range.from } : undefined,
      scrollIntoView: range !== null,
    });
  }

  // Leaves step mode with the picture as the last step drew it; with `restore`, as it was
  // before the first step.
  end({ restore = false } = {}) {
    if (!this.state) return;
    if (restore) this.drawing.load(this.state.base);
    this.state = null;
    showTurtle(this.turtleCanvas, null);
    this.editor.dispatch({ effects: markNextWord.of(null) });
  }

  words() {
    return this.state?.words ?? 0;
  }
}
