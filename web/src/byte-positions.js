// The core counts columns in bytes of the program; the editor counts UTF-16 units of the text
// it shows. These turn one into the other through the bytes the core was given.
const LINE_FEED = 10;
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

// Where each line of the bytes begins, up to line `last` (from 1): a place near the start of a
// long program needs only the lines before it.
export function lineStarts(bytes, last = Infinity) {
  const starts = [0];
  for (
    let i = bytes.indexOf(LINE_FEED);
    i !== -1 && starts.length < last;
    i = bytes.indexOf(LINE_FEED, i + 1)
  ) {
    starts.push(i + 1);
  }
  return starts;
}

// The UTF-16 units before a byte column (from 1) on a line (from 1): the line's bytes before
// it, decoded as the editor decoded them. null for a line past the bytes' end.
export function unitsBefore(bytes, starts, line, byteColumn) {
  if (line > starts.length) return null;
  const start = starts[line - 1];
  return decoder.decode(bytes.subarray(start, Math.min(start + byteColumn - 1, bytes.length)))
    .length;
}

// The editor position of a line (from 1) and the units before a place on it.
export function editorPosition(doc, line, units) {
  if (units === null || line > doc.lines) return doc.length;
  const editorLine = doc.line(line);
  return Math.min(editorLine.from + units, editorLine.to);
}

// The editor positions of byte offsets (in ascending order) into the whole of the bytes: the
// UTF-16 units of the bytes before each, decoded as the editor decoded them.
export function positionsOfOffsets(bytes, offsets) {
  const pieces = new TextDecoder("utf-8", { ignoreBOM: true });
  let units = 0;
  let decoded = 0;
  return offsets.map((offset) => {
    const end = Math.min(Math.max(offset, decoded), bytes.length);
    units += pieces.decode(bytes.subarray(decoded, end), { stream: true }).length;
    decoded = end;
    return units;
  });
}
