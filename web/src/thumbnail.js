// A small copy of a picture from a worker (700 × 700 RGBA bytes) on a canvas of its own: the
// part where anything is drawn, with a margin, smoothly scaled to the canvas, so that a small
// figure and its thin lines are still seen in a grid of many.
import { PICTURE_SIZE } from "./picture-size.js";

// The smallest part shown, so that a dot or a short line is not blown up to fill the canvas.
const SMALLEST_PART = 140;
const WHITE = 0xffffffff;

let scratch = null;

// The square around every pixel that is not white, with a margin, within the picture; the whole
// picture when it is all white.
export function drawnPart(pixels, size = PICTURE_SIZE) {
  const words = new Uint32Array(pixels.buffer, pixels.byteOffset, size * size);
  let left = size;
  let right = -1;
  let top = size;
  let bottom = -1;
  for (let y = 0; y < size; ++y) {
    const row = y * size;
    let x = 0;
    while (x < size && words[row + x] === WHITE) ++x;
    if (x === size) continue;
    let end = size - 1;
    while (words[row + end] === WHITE) --end;
    left = Math.min(left, x);
    right = Math.max(right, end);
    top = Math.min(top, y);
    bottom = y;
  }
  if (right < 0) return { x: 0, y: 0, side: size };
  const drawn = Math.max(right - left, bottom - top) + 1;
  const side = Math.min(size, Math.max(SMALLEST_PART, Math.ceil(drawn * 1.15) + 8));
  const place = (low, high) =>
    Math.min(size - side, Math.max(0, Math.round((low + high - side) / 2)));
  return { x: place(left, right), y: place(top, bottom), side };
}

export function drawThumbnail(canvas, pixels) {
  if (!scratch) {
    scratch = document.createElement("canvas");
    scratch.width = scratch.height = PICTURE_SIZE;
  }
  const rgba = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
  scratch.getContext("2d").putImageData(new ImageData(rgba, PICTURE_SIZE, PICTURE_SIZE), 0, 0);
  const { x, y, side } = drawnPart(pixels);
  const context = canvas.getContext("2d");
  context.imageSmoothingQuality = "high";
  context.drawImage(scratch, x, y, side, side, 0, 0, canvas.width, canvas.height);
}
