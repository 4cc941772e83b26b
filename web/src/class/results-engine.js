// The class's downloads in the class view's worker: the engine's class entry points (its
// ClassResultsEngine.cpp) behind the worker's messages, so that the results table, Moodle's
// worksheet and the feedback follow turtle-render's rules. Each message is answered by one of the same
// type and id; files come back as bytes.
//   { type: "class-results-csv", id, request }  request: as turtle_class_results_csv's JSON
//     → { ok: true, bytes }  → { ok: false, error }
//   { type: "class-fill-worksheet", id, bytes, request }  request: as
//     turtle_class_fill_worksheet's JSON
//     → { ok: true, filled: true, notes, bytes }  → { ok: true, filled: false, error, headers }
//       headers: the worksheet's first row, for the teacher to name its columns from
//     → { ok: false, error }
//   { type: "class-feedback", id, language, pupils, pages, pictures }  pupils: [{ name, number,
//     folder }]; pages: for each pupil, its page's texts as turtle_class_feedback_page takes
//     them, with picture left to the engine's file name (set where the pupil has a picture);
//     pictures: for each pupil, the picture's RGBA or null
//     → { ok: true, folders, bytes }  folders: each pupil's in the ZIP; bytes: the ZIP
//     → { ok: false, error }
import { feedbackArchive } from "./feedback-archive.js";
import { writeBytes } from "../engine.js";

const encoder = new TextEncoder();

function withText(module, text, call) {
  return writeBytes(module, encoder.encode(`${text}\0`), call);
}

const output = (module) => {
  const pointer = module._turtle_class_output();
  return module.HEAPU8.slice(pointer, pointer + module._turtle_class_output_size());
};

const failure = (module) => module.UTF8ToString(module._turtle_class_error());

// An entry point's JSON answer, or null where it failed.
const answerOf = (module, pointer) => (pointer ? JSON.parse(module.UTF8ToString(pointer)) : null);

function resultsCsv(module, { id, request }) {
  const type = "class-results-csv";
  const made = withText(module, JSON.stringify(request), (text) =>
    module._turtle_class_results_csv(text),
  );
  if (!made) {
    postMessage({ type, id, ok: false, error: failure(module) });
    return;
  }
  const bytes = output(module);
  postMessage({ type, id, ok: true, bytes }, [bytes.buffer]);
}

function fillWorksheet(module, { id, bytes, request }) {
  const type = "class-fill-worksheet";
  const answer = writeBytes(module, bytes, (pointer, size) => {
    const filling = withText(module, JSON.stringify(request), (text) =>
      module._turtle_class_fill_worksheet(pointer, size, text),
    );
    const filled = answerOf(module, filling);
    if (!filled || filled.filled) return filled;
    const read = answerOf(module, module._turtle_class_worksheet_headers(pointer, size));
    return { ...filled, headers: read?.headers ?? [] };
  });
  if (!answer) {
    postMessage({ type, id, ok: false, error: failure(module) });
    return;
  }
  if (!answer.filled) {
    postMessage({ type, id, ok: true, ...answer });
    return;
  }
  const filled = output(module);
  postMessage({ type, id, ok: true, ...answer, bytes: filled }, [filled.buffer]);
}

async function feedback(module, { id, language, pupils, pages, pictures }) {
  const type = "class-feedback";
  const request = JSON.stringify({ language, pupils });
  const layout = answerOf(
    module,
    withText(module, request, (text) => module._turtle_class_feedback_folders(text)),
  );
  if (!layout) {
    postMessage({ type, id, ok: false, error: failure(module) });
    return;
  }
  const made = [];
  for (const page of pages) {
    const texts = { ...page, language, picture: page.picture ? layout.picture : "" };
    const written = withText(module, JSON.stringify(texts), (text) =>
      module._turtle_class_feedback_page(text),
    );
    if (!written) {
      postMessage({ type, id, ok: false, error: failure(module) });
      return;
    }
    made.push(output(module));
  }
  try {
    const bytes = await feedbackArchive({ ...layout, pages: made, pictures });
    postMessage({ type, id, ok: true, folders: layout.folders, bytes }, [bytes.buffer]);
  } catch (error) {
    postMessage({ type, id, ok: false, error: String(error?.message ?? error) });
  }
}

export const classResultHandlers = {
  "class-results-csv": resultsCsv,
  "class-fill-worksheet": fillWorksheet,
  "class-feedback": feedback,
};
