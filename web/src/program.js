// The program's bytes, which the core runs and checks: an opened file's own bytes while the
// editor still shows them unchanged (a byte order mark kept, UTF-16 not converted), otherwise
// the editor's text in UTF-8.
const encoder = new TextEncoder();

// The editor shows bytes decoded as UTF-8, a byte order mark kept as a visible character.
export function decodeProgram(bytes) {
  return new TextDecoder("utf-8", { ignoreBOM: true }).decode(bytes);
}

export class Program {
  constructor() {
    this.raw = null;
  }

  // The editor is about to show these bytes; returns the text it shows.
  opened(bytes) {
    this.raw = bytes;
    return decodeProgram(bytes);
  }

  // The editor's text was changed by hand: from now on its text is the program.
  edited() {
    this.raw = null;
  }

  // A copy, which may be handed to a worker. The editor's text is asked for only when needed:
  // a large opened program is never turned into text and back.
  bytes(text) {
    return this.raw ? this.raw.slice() : encoder.encode(text());
  }
}
