// Lessons in the drawing worker: the engine's lesson entry points behind the worker's message,
// answered as task-engine.js tells of its own.
//   { type: "lesson", id, bytes, name }  reads a lesson file (bytes: Uint8Array; name: the
//     file's, for the error) with the core's reader.
//     → { ok: true, lesson }  lesson: { id, title: { cs, en }, introduction: { cs, en },
//         tasks: [{ id, title: { cs, en }, file }] }, file: the task file's text, to be
//         opened with "task"
//     → { ok: false, errors: { cs, en } }  why the file cannot be read, in each language
//     → { ok: false, notLesson: true }  the bytes are no lesson file (a task file, perhaps)
import { writeBytes } from "./engine.js";

const encoder = new TextEncoder();
const LANGUAGES = ["cs", "en"];

function read(module, bytes, name, language) {
  const names = encoder.encode(`${name}\0${language}\0`);
  return writeBytes(module, bytes, (pointer, size) =>
    writeBytes(module, names, (namePointer) =>
      module._turtle_lesson_read(
        pointer,
        size,
        namePointer,
        namePointer + encoder.encode(`${name}\0`).length,
      ),
    ),
  );
}

function openLesson(module, { id, bytes, name }) {
  const outcome = read(module, bytes, name, LANGUAGES[0]);
  if (outcome < 0) {
    postMessage({ type: "lesson", id, ok: false, notLesson: true });
    return;
  }
  const error = () => module.UTF8ToString(module._turtle_lesson_error());
  if (outcome === 0) {
    const errors = { [LANGUAGES[0]]: error() };
    for (const language of LANGUAGES.slice(1)) {
      read(module, bytes, name, language);
      errors[language] = error();
    }
    postMessage({ type: "lesson", id, ok: false, errors });
    return;
  }
  const text = (which) => module.UTF8ToString(module._turtle_lesson_text(which));
  const lesson = {
    id: text(0),
    title: { cs: text(1), en: text(2) },
    introduction: { cs: text(3), en: text(4) },
    tasks: Array.from({ length: module._turtle_lesson_task_count() }, (_, which) => {
      const taskText = (text) => module.UTF8ToString(module._turtle_lesson_task_text(which, text));
      return {
        id: taskText(0),
        title: { cs: taskText(1), en: taskText(2) },
        file: module.UTF8ToString(module._turtle_lesson_task(which)),
      };
    }),
  };
  postMessage({ type: "lesson", id, ok: true, lesson });
}

export const lessonHandlers = { lesson: openLesson };
