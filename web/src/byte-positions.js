// The core counts columns in bytes of the program; the editor counts UTF-16 units of the text
// it shows. These turn one into the other through the bytes the core was given.
const LINE_FEED = 10;

// Where each line of the bytes begins.
export function lineStarts(bytes) {
  const starts = [0];
  for (let i = bytes.indexOf(LINE_FEED); i !== -1; i = bytes.indexOf(LINE_FEED, i + 1)) {
    starts.push(i + 1);
  }
  return starts;
}

// The editor position of a byte column (from 1) on a line (from 1): the line's bytes before
// it, decoded as the editor decoded them, give the number of UTF-16 units before it.
export function editorPosition(doc, bytes, starts, line, byteColumn) {
  if (line > doc.lines || line > starts.length) return doc.length;
  const editorLine = doc.line(line);
  const start = starts[line - 1];
  const before = bytes.subarray(start, Math.min(start + byteColumn - 1, bytes.length));
  const units = new TextDecoder("utf-8", { ignoreBOM: true }).decode(before).length;
  return Math.min(editorLine.from + units, editorLine.to);
}
