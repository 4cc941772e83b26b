// The program's bytes, which the core runs and checks: an opened file's own bytes while the
// editor still shows them unchanged (a byte order mark kept, UTF-16 not converted), otherwise
// the editor's text in UTF-8. The name it was opened under names its downloads.
import { textBytes } from "./text-bytes.js";

// The editor shows bytes decoded as UTF-8, a byte order mark kept as a visible character.
export function decodeProgram(bytes) {
  return new TextDecoder("utf-8", { ignoreBOM: true }).decode(bytes);
}

export class Program {
  constructor() {
    this.raw = null;
    this.name = null;
  }

  // The editor is about to show these bytes, opened under a name (null for none); returns the
  // text it shows.
  opened(bytes, name = null) {
    this.raw = bytes;
    this.name = name;
    return decodeProgram(bytes);
  }

  // The editor's text was changed by hand: from now on its text is the program.
  edited() {
    this.raw = null;
  }

  // Resolves with the program's bytes for the editor's text, doc. The bytes are shared by every
  // run, check and keeping of this text: a copy is taken of them to hand them to a worker.
  async bytes(doc) {
    return this.raw ?? textBytes(doc);
  }
}
