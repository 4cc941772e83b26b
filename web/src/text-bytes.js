// The editor's text in UTF-8, made without holding the page's thread: the editor keeps its text
// as a tree of pieces of a few dozen lines that an edit mostly leaves as they were, so each piece
// is encoded once and kept, and a multi-megabyte text is joined and encoded in short slices
// between which the page answers. The same bytes then serve the check, the run and the keeping.
const encoder = new TextEncoder();
const LINE_FEED = new Uint8Array([10]);
// How long one slice of encoding may hold the page's thread, in milliseconds.
const SLICE = 8;

const pieceBytes = new WeakMap();
const textBytesMade = new WeakMap();

function pieces(doc, into = []) {
  if (doc.children) for (const child of doc.children) pieces(child, into);
  else into.push(doc);
  return into;
}

// Whether the slice begun at start is used up: then the page gets a chance to answer.
const sliceUsedUp = (start) => performance.now() - start.time > SLICE;

async function nextSliceFrom(start) {
  await new Promise((resolve) => setTimeout(resolve));
  start.time = performance.now();
}

async function encode(doc) {
  const encoded = [];
  let length = 0;
  const start = { time: performance.now() };
  for (const piece of pieces(doc)) {
    let bytes = pieceBytes.get(piece);
    if (!bytes) {
      bytes = encoder.encode(piece.sliceString(0));
      pieceBytes.set(piece, bytes);
    }
    // Pieces hold whole lines: a line break stands between two of them.
    if (encoded.length > 0) {
      encoded.push(LINE_FEED);
      length += 1;
    }
    encoded.push(bytes);
    length += bytes.length;
    if (sliceUsedUp(start)) await nextSliceFrom(start);
  }
  const all = new Uint8Array(length);
  let at = 0;
  for (const piece of encoded) {
    all.set(piece, at);
    at += piece.length;
    if (sliceUsedUp(start)) await nextSliceFrom(start);
  }
  return all;
}

// Resolves with the text's bytes; asked again for the same text, with the same bytes.
export function textBytes(doc) {
  let made = textBytesMade.get(doc);
  if (!made) {
    made = encode(doc);
    textBytesMade.set(doc, made);
  }
  return made;
}
