// The picture on the page: the newest frame a worker sent, shown at most once per display
// frame, and the picture and pen of the frame shown last, which a new worker starts from.
export const PICTURE_SIZE = 700;
export const INITIAL_PEN = Object.freeze({ width: 0, color: 0 });

export class Picture {
  constructor(canvas, frame) {
    this.context = canvas.getContext("2d");
    this.pending = null;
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

  // A frame from the worker; a newer one arriving first replaces it.
  offer(frame) {
    this.pending = frame;
    if (this.scheduled) return;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      if (this.pending) this.show(this.pending);
    });
  }

  show(frame) {
    this.pending = null;
    const pixels = new Uint8ClampedArray(frame.pixels.buffer);
    this.context.putImageData(new ImageData(pixels, PICTURE_SIZE, PICTURE_SIZE), 0, 0);
    this.shown = { pixels, pen: frame.pen };
    this.shownAt = performance.now();
  }

  // Frames still on their way belong to a worker that was ended.
  dropPending() {
    this.pending = null;
  }

  // A white picture, painted as such: its pixels are made only when a worker or a step needs
  // them.
  clear() {
    this.pending = null;
    this.context.fillStyle = "#ffffff";
    this.context.fillRect(0, 0, PICTURE_SIZE, PICTURE_SIZE);
    this.shown = {
      pen: INITIAL_PEN,
      get pixels() {
        const pixels = new Uint8ClampedArray(PICTURE_SIZE * PICTURE_SIZE * 4).fill(255);
        Object.defineProperty(this, "pixels", { value: pixels });
        return pixels;
      },
    };
    this.shownAt = performance.now();
  }
}
