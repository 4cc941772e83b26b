// Tasks in the drawing worker: the engine's task entry points behind the worker's messages.
// Each message is answered by one of the same type and id; pictures are RGBA bytes, 700 × 700,
// rows top first, sent as transferred buffers. From the page, Drawing.ask(message) sends one and
// resolves with its answer; Drawing.task(bytes, name) opens a task in this worker and in every
// worker that replaces it after Stop.
//   { type: "task", id, bytes, name }  opens a task file (bytes: Uint8Array; name: the file's,
//     for the error) and keeps it in the worker until the next one.
//     → { ok: true, task, target }  task: { title: { cs, en }, instruction: { cs, en },
//         moveLimit, colourCounts }; target: the task's picture, white transparent, for a
//         faint background
//     → { ok: false, errors: { cs, en } }  why the file cannot be read, in each language
//   { type: "judge", id }  judges the worker's picture as it is now against the open task; the
//     page judges only a picture drawn from Clear with the task's move limit.
//     → { ok: true, matches, missing, extra, cell, overlay }  missing, extra: pixels; cell: the
//         part of a 3 × 3 split with most of the difference, 0–8 row by row from the top left,
//         -1 when nothing differs; overlay: the difference, missing blue, extra orange, elsewhere
//         transparent, to be laid over the picture
//     → { ok: false, error }  no task is open
//   { type: "judge-program", id, source }  draws the program (bytes) alone, from a cleared
//     picture with the task's move limit, leaving the worker's picture as it is, and judges it.
//     → as "judge", but picture, the program's picture with the difference drawn over it,
//         for overlay
//     → { ok: false, error }  the program could not be drawn (error: the engine's message)
//   { type: "make-task", id, source, moveLimit, colourCounts, title: { cs, en },
//       instruction: { cs, en } }  draws the program alone, as turtle-render --make-task does,
//     and writes its picture as a task file.
//     → { ok: true, text }  the task file's text
//     → { ok: false, blank: true }  the program draws nothing  → { ok: false, error }
import { writeBytes } from "./engine.js";
import { PICTURE_BYTES } from "./picture-size.js";

const encoder = new TextEncoder();
const LANGUAGES = ["cs", "en"];

function copied(module, pointer) {
  return module.HEAPU8.slice(pointer, pointer + PICTURE_BYTES);
}

const error = (module) => module.UTF8ToString(module._turtle_task_error());

// Strings for the engine, each ended by a NUL, in one block.
function strings(...texts) {
  return encoder.encode(texts.map((text) => `${text}\0`).join(""));
}

function read(module, bytes, name, language) {
  return writeBytes(module, bytes, (pointer, size) =>
    writeBytes(module, strings(name, language), (names) =>
      module._turtle_task_read(pointer, size, names, names + encoder.encode(`${name}\0`).length),
    ),
  );
}

function openTask(module, { id, bytes, name }) {
  if (!read(module, bytes, name, LANGUAGES[0])) {
    const errors = { [LANGUAGES[0]]: error(module) };
    for (const language of LANGUAGES.slice(1)) {
      read(module, bytes, name, language);
      errors[language] = error(module);
    }
    postMessage({ type: "task", id, ok: false, errors });
    return;
  }
  const text = (which) => module.UTF8ToString(module._turtle_task_text(which));
  const task = {
    title: { cs: text(0), en: text(1) },
    instruction: { cs: text(2), en: text(3) },
    moveLimit: module._turtle_task_move_limit(),
    colourCounts: Boolean(module._turtle_task_colour_counts()),
  };
  const target = copied(module, module._turtle_task_target());
  postMessage({ type: "task", id, ok: true, task, target }, [target.buffer]);
}

function verdict(module) {
  return {
    ok: true,
    matches: Boolean(module._turtle_judge_matches()),
    missing: module._turtle_judge_missing(),
    extra: module._turtle_judge_extra(),
    cell: module._turtle_judge_cell(),
  };
}

function judge(module, { id }) {
  if (!module._turtle_task_judge()) {
    postMessage({ type: "judge", id, ok: false, error: "no task is open" });
    return;
  }
  const answer = { ...verdict(module), overlay: copied(module, module._turtle_judge_overlay()) };
  postMessage({ type: "judge", id, ...answer }, [answer.overlay.buffer]);
}

function judgeProgram(module, { id, source }) {
  const judged = writeBytes(module, source, (pointer, size) =>
    module._turtle_task_judge_program(pointer, size),
  );
  if (!judged) {
    postMessage({ type: "judge-program", id, ok: false, error: error(module) });
    return;
  }
  const answer = { ...verdict(module), picture: copied(module, module._turtle_judge_picture()) };
  postMessage({ type: "judge-program", id, ...answer }, [answer.picture.buffer]);
}

function makeTask(module, { id, source, moveLimit, colourCounts, title, instruction }) {
  const texts = strings(title.cs, title.en, instruction.cs, instruction.en);
  const text = writeBytes(module, source, (pointer, size) =>
    writeBytes(module, texts, (textsPointer) => {
      const made = module._turtle_task_make(pointer, size, moveLimit, colourCounts, textsPointer);
      return made ? module.UTF8ToString(made) : null;
    }),
  );
  const answer =
    text !== null
      ? { ok: true, text }
      : module._turtle_task_made_blank()
        ? { ok: false, blank: true }
        : { ok: false, error: error(module) };
  postMessage({ type: "make-task", id, ...answer });
}

export const taskHandlers = {
  task: openTask,
  judge,
  "judge-program": judgeProgram,
  "make-task": makeTask,
};
