// The part of a picture that the class view's thumbnails show: the square around all that is not
// white, with a margin, within the picture, never smaller than a dot's worth.
import assert from "node:assert/strict";
import { test } from "node:test";
import { drawnPart } from "../src/thumbnail.js";

const SIZE = 700;

// A white picture with the pixels listed in black, as RGBA bytes.
function picture(pixels) {
  const rgba = new Uint8Array(SIZE * SIZE * 4).fill(255);
  for (const [x, y] of pixels) rgba.fill(0, (y * SIZE + x) * 4, (y * SIZE + x) * 4 + 3);
  return rgba;
}

const line = (from, to, y) => Array.from({ length: to - from + 1 }, (_, i) => [from + i, y]);

for (const [what, pixels, expected] of [
  ["all white: the whole picture", [], { x: 0, y: 0, side: SIZE }],
  ["a dot in the middle: the smallest part around it", [[350, 350]], { x: 280, y: 280, side: 140 }],
  ["a dot in a corner: the smallest part, inside", [[0, 699]], { x: 0, y: 560, side: 140 }],
  ["a line of 301: it and a margin", line(200, 500, 100), { x: 173, y: 0, side: 355 }],
  ["ink at both edges: the whole picture", [[0, 0], [699, 699]], { x: 0, y: 0, side: SIZE }],
]) {
  test(what, () => {
    const part = drawnPart(picture(pixels));
    assert.deepEqual(part, expected);
    for (const [x, y] of pixels) {
      assert.ok(x >= part.x && x < part.x + part.side && y >= part.y && y < part.y + part.side);
    }
  });
}
