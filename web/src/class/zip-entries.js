// A class's ZIP read in the class view's worker by zip.js, in memory only: its entries by name,
// the bytes of those that may be programs, and a note for each entry that could not be read,
// with turtle-render's limits against hostile archives. What was read before a limit is kept.
import { configure, Uint8ArrayReader, ZipReader } from "@zip.js/zip.js/lib/zip-core-native.js";

// The browser's own inflation, in this worker: no worker or module fetched by zip.js.
configure({ useWebWorkers: false, useCompressionStream: true });

export const ZIP_LIMITS = { entries: 10_000, programBytes: 64 * 1024 * 1024, inflation: 1000 };

const utf8 = new TextDecoder();
// zip.js checks names for "../" and the like; here they are only shown, never written anywhere.
const TOLERANT = { strictness: "tolerant", filenameValidation: "tolerant" };

export const isZipName = (path) => path.length > 4 && /\.zip$/i.test(path);

// Reading stops at a limit; the note that says where is already written.
class Refused extends Error {}

// An entry's bytes as they inflate, until they pass the entry's own limit or the class's.
function limitedStream(largest, reading) {
  const chunks = [];
  let size = 0;
  const stream = new WritableStream({
    write(chunk) {
      size += chunk.length;
      reading.read += chunk.length;
      if (reading.read > reading.limits.programBytes) reading.stopped = "tooMuch";
      else if (size > largest) reading.stopped = "inflates";
      if (reading.stopped) throw new Refused();
      chunks.push(chunk);
    },
  });
  const bytes = () => {
    const whole = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole;
  };
  return { stream, bytes };
}

const reasonOf = (error) => String(error?.message ?? error);

class ClassZipReader {
  // engine: { nameText(raw) for a name without the UTF-8 flag, mayBeProgram(path) }
  constructor(name, engine, limits) {
    this.name = name;
    this.engine = engine;
    this.reading = { limits, read: 0, stopped: null };
    this.count = 0;
    this.entries = [];
    this.notes = [];
  }

  note(path, key, values = {}) {
    const shown = path || this.name;
    this.notes.push({ path: shown, key, values: { ...values, path: shown } });
  }

  entryName(entry) {
    const text = entry.filenameUTF8
      ? utf8.decode(entry.rawFilename)
      : this.engine.nameText(entry.rawFilename);
    return text.normalize("NFC");
  }

  // Reads the archive's entries, their paths under prefix; throws Refused where the rest of the
  // class is refused.
  async read(bytes, prefix, outer) {
    const zip = new ZipReader(new Uint8ArrayReader(bytes), TOLERANT);
    let listed = 0;
    try {
      for await (const entry of zip.getEntriesGenerator(TOLERANT)) {
        ++listed;
        await this.readEntry(entry, prefix, outer);
      }
    } catch (error) {
      if (error instanceof Refused) throw error;
      if (listed === 0) this.note(prefix, "zipUnreadable", { reason: reasonOf(error) });
      else this.note(prefix, "zipDamagedAfter", { count: listed });
    } finally {
      await zip.close();
    }
  }

  async readEntry(entry, prefix, outer) {
    const path = prefix + this.entryName(entry);
    const { limits } = this.reading;
    if (++this.count > limits.entries) {
      this.note(path, "zipTooManyEntries", { count: limits.entries });
      throw new Refused();
    }
    if (entry.directory) return;
    if (entry.encrypted) {
      this.note(path, "zipEncrypted");
      this.entries.push({ path, bytes: null, readable: false });
      return;
    }
    const nested = outer && isZipName(path);
    if (!nested && !this.engine.mayBeProgram(path)) {
      this.entries.push({ path, bytes: null, readable: true });
      return;
    }
    const largest = limits.inflation * Math.max(entry.compressedSize, 1);
    const { stream, bytes } = limitedStream(largest, this.reading);
    try {
      await entry.getData(stream, { checkSignature: true });
    } catch (error) {
      const stopped = this.reading.stopped;
      if (stopped === "tooMuch") {
        this.note(path, "zipTooMuch", { count: limits.programBytes / (1024 * 1024) });
      } else if (stopped === "inflates") {
        this.note(path, "zipInflates", { count: limits.inflation });
      }
      if (stopped) throw new Refused();
      this.note(path, "zipEntryDamaged", { reason: reasonOf(error) });
      this.entries.push({ path, bytes: null, readable: false });
      return;
    }
    if (nested) await this.read(bytes(), `${path}/`, false);
    else this.entries.push({ path, bytes: bytes(), readable: true });
  }
}

// Resolves with { entries: [{ path, bytes, readable }], notes: [{ path, key, values }] }, the
// entries' paths under prefix; bytes is null for an entry that is no program by its name or could
// not be read.
export async function readClassZip(bytes, name, prefix, engine, limits = ZIP_LIMITS) {
  const reader = new ClassZipReader(name, engine, limits);
  try {
    await reader.read(bytes, prefix, true);
  } catch (error) {
    if (!(error instanceof Refused)) throw error;
  }
  return { entries: reader.entries, notes: reader.notes };
}
