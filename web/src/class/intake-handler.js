// Taking a class in, in the class view's worker: the files a teacher chose or dropped (a ZIP, a
// folder's files, loose files) read into entries, and the class's pupils named and their
// programs picked from them by the engine (classwork's TakeClass, as turtle-render's); and, once a
// pupil's programs are judged, the one the pupil is judged by (classwork's JudgedBetter).
//   { type: "take-class", id, sources: [{ path, file }] }  file: a File; path: its name, or its
//     path inside the folder chosen. A ZIP is read in memory, a ZIP inside it one level deep.
//     → { ok: true, pupils: [{ name, number, folder, files: [{ path, file, isProgram,
//         readable, program }] }], notes: [{ path, key, values }] }  folder: the pupil's folder
//         as the source names it, "" for a loose file; program: the program's bytes (of online
//         text, the text out of its HTML), null for a file that is no program; notes: what
//         could not be read, by the name of its text in class/texts.js
//     → { ok: false, error }
//   { type: "class-best", id, judged: [{ matches, missing, extra, failed }] }  a pupil's judged
//     programs; failed: it could not be drawn
//     → { best }  the index of the one the pupil is judged by, -1 for none
import { writeBytes } from "../engine.js";
import { isZipName, readClassZip, ZIP_LIMITS } from "./zip-entries.js";

const encoder = new TextEncoder();
const ZIP_STARTS = [
  [0x50, 0x4b, 0x03, 0x04],
  [0x50, 0x4b, 0x05, 0x06],
];

const startsAsZip = (bytes) =>
  ZIP_STARTS.some((start) => start.every((byte, index) => bytes[index] === byte));

function engineRules(module) {
  return {
    nameText: (raw) =>
      writeBytes(module, raw, (pointer, size) =>
        module.UTF8ToString(module._turtle_zip_name_text(pointer, size)),
      ),
    mayBeProgram: (path) =>
      writeBytes(module, encoder.encode(`${path}\0`), (pointer) =>
        Boolean(module._turtle_may_be_program(pointer)),
      ),
  };
}

// A file's bytes, or null where the browser cannot read it (a folder dropped, a file gone).
async function bytesOf(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch {
    return null;
  }
}

// A file chosen or dropped that is a ZIP is the class; in a folder, a ZIP by its name and bytes
// holds a pupil's files, under its path, as turtle-render reads a folder. The files have the
// limits of a ZIP's entries: past them, the rest is left out with a note.
async function entriesOf(sources, rules) {
  const entries = [];
  const notes = [];
  let read = 0;
  for (const [index, { path, file }] of sources.entries()) {
    const normalized = path.normalize("NFC");
    if (index >= ZIP_LIMITS.entries) {
      const values = { path: normalized, count: ZIP_LIMITS.entries };
      notes.push({ path: normalized, key: "zipTooManyEntries", values });
      break;
    }
    const inFolder = normalized.includes("/");
    const zipNamed = isZipName(normalized);
    if (!zipNamed && !rules.mayBeProgram(normalized)) {
      entries.push({ path: normalized, bytes: null, readable: true });
      continue;
    }
    read += file.size;
    if (read > ZIP_LIMITS.programBytes) {
      const values = { path: normalized, count: ZIP_LIMITS.programBytes / (1024 * 1024) };
      notes.push({ path: normalized, key: "zipTooMuch", values });
      break;
    }
    const bytes = await bytesOf(file);
    if (bytes && startsAsZip(bytes) && (zipNamed || !inFolder)) {
      const prefix = inFolder ? `${normalized}/` : "";
      const zip = await readClassZip(bytes, normalized, prefix, rules);
      entries.push(...zip.entries);
      notes.push(...zip.notes);
    } else {
      entries.push({ path: normalized, bytes, readable: bytes !== null });
    }
  }
  return { entries, notes };
}

// The entries in the engine's block: each a 32-bit little-endian size and the path's UTF-8, a
// byte 1 (readable) or 0, and a size and the bytes.
function entryBlock(entries) {
  const parts = entries.map(({ path, bytes, readable }) => ({
    path: encoder.encode(path),
    bytes: bytes ?? new Uint8Array(0),
    readable,
  }));
  const size = parts.reduce((sum, part) => sum + 9 + part.path.length + part.bytes.length, 0);
  const block = new Uint8Array(size);
  const view = new DataView(block.buffer);
  let at = 0;
  const put = (bytes) => {
    view.setUint32(at, bytes.length, true);
    block.set(bytes, at + 4);
    at += 4 + bytes.length;
  };
  for (const part of parts) {
    put(part.path);
    block[at++] = part.readable ? 1 : 0;
    put(part.bytes);
  }
  return block;
}

function takeClass(module, entries) {
  return writeBytes(module, entryBlock(entries), (pointer, size) => {
    const told = JSON.parse(module.UTF8ToString(module._turtle_take_class(pointer, size)));
    const programs = module._turtle_class_programs();
    return told.pupils.map(({ name, number, folder, files }) => ({
      name,
      number,
      folder,
      files: files.map((file) => ({
        path: file.path,
        file: file.file,
        isProgram: file.is_program,
        readable: file.readable,
        program: file.is_program
          ? module.HEAPU8.slice(
              programs + file.program_offset,
              programs + file.program_offset + file.program_size,
            )
          : null,
      })),
    }));
  });
}

export const classIntakeHandlers = {
  async "take-class"(module, { id, sources }) {
    try {
      const { entries, notes } = await entriesOf(sources, engineRules(module));
      const pupils = takeClass(module, entries);
      const transfer = pupils.flatMap((pupil) =>
        pupil.files.filter((file) => file.program).map((file) => file.program.buffer),
      );
      postMessage({ type: "take-class", id, ok: true, pupils, notes }, transfer);
    } catch (error) {
      postMessage({ type: "take-class", id, ok: false, error: String(error?.message ?? error) });
    }
  },
  "class-best"(module, { id, judged }) {
    const best = writeBytes(module, encoder.encode(`${JSON.stringify(judged)}\0`), (pointer) =>
      module._turtle_class_best(pointer),
    );
    postMessage({ type: "class-best", id, best });
  },
  // The lesson file's tasks, each as a task file, as turtle_lesson_tasks gives them.
  "lesson-tasks"(module, { id, bytes, name }) {
    const told = writeBytes(module, bytes, (pointer, size) =>
      writeBytes(module, encoder.encode(`${name}\0`), (namePointer) =>
        JSON.parse(module.UTF8ToString(module._turtle_lesson_tasks(pointer, size, namePointer))),
      ),
    );
    const { ok, errors, ...lesson } = told;
    postMessage({ type: "lesson-tasks", id, ok, errors, lesson: ok ? lesson : undefined });
  },
  // lesson: as web/engine/ClassIntakeEngine.cpp's turtle_lesson_files takes it.
  "lesson-files"(module, { id, lesson }) {
    const answer = writeBytes(module, encoder.encode(`${JSON.stringify(lesson)}\0`), (pointer) =>
      module._turtle_lesson_files(pointer),
    );
    const told = answer ? JSON.parse(module.UTF8ToString(answer)) : null;
    postMessage({ type: "lesson-files", id, ok: told !== null, ...told });
  },
};
