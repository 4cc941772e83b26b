// The rows of the picture that changed since the page was last sent them. A frame carries only
// those: a run at full speed changes a small part of the picture between two frames, and the
// whole 700 × 700 picture is 2 MB to convert, copy, send and paint.
import { PICTURE_SIZE } from "./picture-size.js";

const ROW_WORDS = PICTURE_SIZE;

export class PictureChanges {
  constructor() {
    // The picture as the page has it, one word a pixel; the engine starts all white.
    this.sent = new Uint32Array(PICTURE_SIZE * PICTURE_SIZE).fill(0xffffffff);
  }

  // The page's picture was set whole (after Stop, for a step, by Clear).
  reset(pixels) {
    this.sent.set(new Uint32Array(pixels.buffer, pixels.byteOffset, this.sent.length));
  }

  // The band of rows of picture (RGBA bytes, a view into the engine's memory) that differ from
  // what was sent, as { top, rows } with a copy of their bytes; null when nothing changed.
  take(picture) {
    const now = new Uint32Array(picture.buffer, picture.byteOffset, this.sent.length);
    const { sent } = this;
    let first = 0;
    while (first < now.length && now[first] === sent[first]) ++first;
    if (first === now.length) return null;
    let last = now.length - 1;
    while (now[last] === sent[last]) --last;
    const top = Math.floor(first / ROW_WORDS);
    const end = Math.floor(last / ROW_WORDS) + 1;
    sent.set(now.subarray(top * ROW_WORDS, end * ROW_WORDS), top * ROW_WORDS);
    return { top, rows: picture.slice(top * ROW_WORDS * 4, end * ROW_WORDS * 4) };
  }
}
