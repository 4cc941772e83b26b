// The picture on the page: the rows each frame from a worker changed, written into the page's
// copy of the picture as they arrive and painted at most once per display frame; the picture and
// pen as received last, which a new worker starts from.
import { PICTURE_SIZE } from "./picture-size.js";

export const INITIAL_PEN = Object.freeze({ width: 0, color: 0 });
const ROW_BYTES = PICTURE_SIZE * 4;

export class Picture {
  constructor(canvas, frame) {
    this.context = canvas.getContext("2d");
    this.pixels = new Uint8ClampedArray(PICTURE_SIZE * PICTURE_SIZE * 4);
    this.image = new ImageData(this.pixels, PICTURE_SIZE, PICTURE_SIZE);
    // The rows received but not painted yet, from top to end.
    this.unpainted = null;
    this.scheduled = false;
    this.clear();
    // Scaled up, each of the picture's pixels stays a sharp square; scaled down, smoothing
    // keeps one-pixel lines from vanishing.
    const fit = () => {
      const shown = frame.getBoundingClientRect().width * devicePixelRatio;
      frame.classList.toggle("pixelated", shown >= PICTURE_SIZE);
    };
    new ResizeObserver(fit).observe(frame);
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", fit);
  }

  // Takes a frame's changed rows and pen; returns whether it changed any row.
  receive({ band, pen }) {
    this.pen = pen;
    if (!band) return false;
    this.pixels.set(band.rows, band.top * ROW_BYTES);
    const end = band.top + band.rows.length / ROW_BYTES;
    const { unpainted } = this;
    this.unpainted = unpainted
      ? { top: Math.min(unpainted.top, band.top), end: Math.max(unpainted.end, end) }
      : { top: band.top, end };
    return true;
  }

  // A frame from a running worker, painted with the next display frame.
  offer(frame) {
    const changed = this.receive(frame);
    if (this.scheduled) return changed;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      this.paint();
    });
    return changed;
  }

  // A run's last frame, painted at once.
  show(frame) {
    const changed = this.receive(frame);
    this.paint();
    return changed;
  }

  paint() {
    if (this.unpainted) {
      const { top, end } = this.unpainted;
      this.context.putImageData(this.image, 0, 0, 0, top, PICTURE_SIZE, end - top);
      this.unpainted = null;
    }
    this.shownAt = performance.now();
  }

  // Whether the picture is as Clear leaves it: all white, and the pen as at the start.
  isClear() {
    if (this.pen.width !== INITIAL_PEN.width || this.pen.color !== INITIAL_PEN.color) return false;
    const words = new Uint32Array(this.pixels.buffer);
    for (let i = 0; i < words.length; ++i) if (words[i] !== 0xffffffff) return false;
    return true;
  }

  // The picture and pen now, as a copy that later frames leave as it is.
  snapshot() {
    return { pixels: this.pixels.slice(), pen: this.pen };
  }

  // Shows a picture and pen as a snapshot kept them.
  restore({ pixels, pen }) {
    this.pixels.set(pixels);
    this.pen = pen;
    this.paintWhole();
  }

  clear() {
    this.pixels.fill(255);
    this.pen = INITIAL_PEN;
    this.paintWhole();
  }

  paintWhole() {
    this.unpainted = { top: 0, end: PICTURE_SIZE };
    this.paint();
  }
}
