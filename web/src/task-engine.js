// Tasks in the drawing worker: the engine's task entry points behind the worker's messages.
// Each message is answered by one of the same type and id; pictures are RGBA bytes, 700 × 700,
// rows top first, sent as transferred buffers. From the page, Drawing.ask(message) sends one and
// resolves with its answer; Drawing.task(bytes, name) opens a task in this worker and in every
// worker that replaces it after Stop.
//   { type: "task", id, bytes, name }  opens a task file (bytes: Uint8Array; name: the file's,
//     for the error) and keeps it in the worker until the next one.
//     → { ok: true, task, target }  task: { id, title: { cs, en }, instruction: { cs, en },
//         hints: [{ cs, en }], solution: [program text], heldSolution: [program text],
//         solutionAfter, moveLimit, colourCounts }; id: "" where the task has none; solution: []
//         and solutionAfter -1 where the page is never to show one; heldSolution: the solution
//         the task holds all the same, for the teacher's copy of the worksheet; target: the
//         task's picture, white transparent, for a faint background
//     → { ok: false, errors: { cs, en } }  why the file cannot be read, in each language
//   { type: "judge", id }  judges the worker's picture as it is now against the open task; the
//     page judges only a picture drawn from Clear with the task's move limit, by a run that
//     asked to be recorded (the "run" message's record).
//     → { ok: true, matches, missing, extra, cell, overlay, diagnosis }  missing, extra:
//         pixels; cell: the part of a 3 × 3 split with most of the difference, 0–8 row by row
//         from the top left, -1 when nothing differs; overlay: the difference, missing blue,
//         extra orange, elsewhere transparent, to be laid over the picture; diagnosis: what is
//         wrong with a picture that does not match, as the engine's DiagnosisJson.h tells it,
//         its place and turn each with units and end_units (UTF-16 units before its column and
//         past its end on its line) and each edit with from and to (its bytes' positions in
//         the editor's text); null for a picture that matches or that no recorded run drew
//     → { ok: false, error }  no task is open, or the diagnosis failed
//   { type: "judge-program", id, source }  draws the program (bytes) alone, from a cleared
//     picture with the task's move limit, leaving the worker's picture as it is, and judges it.
//     → as "judge", but picture, the program's picture with the difference drawn over it,
//         for overlay; the diagnosis is of this program's run
//     → { ok: false, error }  the program could not be drawn (error: the engine's message)
//   { type: "make-task", id, source, moveLimit, colourCounts, title: { cs, en },
//       instruction: { cs, en }, hints: [text], solutionAfter }  draws the program alone, as
//     turtle-render --make-task does, and writes its picture as a task file, with the hints
//     (each for both languages) and, where solutionAfter is 0 or more, the program as the
//     solution shown after that many attempts.
//     → { ok: true, text }  the task file's text
//     → { ok: false, blank: true }  the program draws nothing  → { ok: false, error }
import { lineStarts, positionsOfOffsets, unitsBefore } from "./byte-positions.js";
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
  const hints = Array.from({ length: module._turtle_task_hint_count() }, (_, which) => ({
    cs: module.UTF8ToString(module._turtle_task_hint(which, true)),
    en: module.UTF8ToString(module._turtle_task_hint(which, false)),
  }));
  const solution = Array.from({ length: module._turtle_task_solution_count() }, (_, which) =>
    module.UTF8ToString(module._turtle_task_solution(which)),
  );
  const heldSolution = Array.from(
    { length: module._turtle_task_held_solution_count() },
    (_, which) => module.UTF8ToString(module._turtle_task_held_solution(which)),
  );
  const task = {
    id: module.UTF8ToString(module._turtle_task_id()),
    title: { cs: text(0), en: text(1) },
    instruction: { cs: text(2), en: text(3) },
    hints,
    solution,
    heldSolution,
    solutionAfter: module._turtle_task_solution_after(),
    moveLimit: module._turtle_task_move_limit(),
    colourCounts: Boolean(module._turtle_task_colour_counts()),
  };
  const target = copied(module, module._turtle_task_target());
  postMessage({ type: "task", id, ok: true, task, target }, [target.buffer]);
}

// The bytes of the page's last run that the engine recorded; the worker's picture is that run's
// alone while they are kept.
let recordedSource = null;

// Told of each run, step and change of the worker's picture: source, the bytes of a recorded
// run, or null.
export function pictureDrawnBy(source) {
  recordedSource = source;
}

// The diagnosis' places in the editor's units, worked out here where the source's bytes are.
function placedInEditor(diagnosis, source) {
  const places = [diagnosis.place, diagnosis.turn, ...diagnosis.edits].filter(Boolean);
  if (places.length === 0) return diagnosis;
  const starts = lineStarts(source, Math.max(...places.map((place) => place.line)));
  for (const place of places) {
    place.units = unitsBefore(source, starts, place.line, place.column);
    place.end_units = unitsBefore(source, starts, place.line, place.end_column + 1);
  }
  const offsets = diagnosis.edits.flatMap((edit) => [edit.begin, edit.end]);
  const positions = positionsOfOffsets(source, offsets);
  diagnosis.edits.forEach((edit, index) => {
    [edit.from, edit.to] = positions.slice(2 * index, 2 * index + 2);
  });
  return diagnosis;
}

function verdict(module, source) {
  const diagnosis = JSON.parse(module.UTF8ToString(module._turtle_judge_diagnosis()));
  return {
    ok: true,
    matches: Boolean(module._turtle_judge_matches()),
    missing: module._turtle_judge_missing(),
    extra: module._turtle_judge_extra(),
    cell: module._turtle_judge_cell(),
    diagnosis: diagnosis && source ? placedInEditor(diagnosis, source) : null,
  };
}

function judge(module, { id }) {
  if (!module._turtle_task_judge()) {
    postMessage({ type: "judge", id, ok: false, error: error(module) });
    return;
  }
  const answer = {
    ...verdict(module, recordedSource),
    overlay: copied(module, module._turtle_judge_overlay()),
  };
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
  const answer = {
    ...verdict(module, source),
    picture: copied(module, module._turtle_judge_picture()),
  };
  postMessage({ type: "judge-program", id, ...answer }, [answer.picture.buffer]);
}

function makeTask(module, message) {
  const { id, source, moveLimit, colourCounts, title, instruction } = message;
  const hints = message.hints ?? [];
  const solutionAfter = message.solutionAfter ?? -1;
  const texts = strings(title.cs, title.en, instruction.cs, instruction.en, ...hints);
  const text = writeBytes(module, source, (pointer, size) =>
    writeBytes(module, texts, (textsPointer) => {
      const made = module._turtle_task_make(
        pointer,
        size,
        moveLimit,
        colourCounts,
        textsPointer,
        hints.length,
        solutionAfter,
      );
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
