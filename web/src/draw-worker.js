// The drawing worker: runs programs on the engine's picture and posts frames while it draws, each
// with the rows that changed since the last; judges pictures against a task (task-engine.js). The
// page holds the picture and the open task between workers, so a worker that was ended can be
// replaced. The class view's worker is this one with more to do (class/class-worker.js).
import { COMPILING_WORKER } from "./worker-start.js";
import { loadEngine, viewPicture, writeBytes } from "./engine.js";
import { PictureChanges } from "./picture-changes.js";
import { lessonHandlers } from "./lesson-engine.js";
import { scormHandlers } from "./scorm/manifest-handler.js";
import { pictureDrawnBy, taskHandlers } from "./task-engine.js";

// The worker the page starts first compiles the engine at once, unasked, while the page's thread
// sets the editor up. Later workers get the engine's module, as an earlier worker compiled it,
// in their first message, or none for them to compile.
let loaded = self.name === COMPILING_WORKER ? load(null) : null;
const changes = new PictureChanges();

function load(compiled) {
  const loading = loadEngine(compiled);
  loading.then(({ engine }) => {
    engine._turtle_warm_up();
    // The picture's conversion for the page, which the first run's frames go through.
    viewPicture(engine);
  });
  return loading;
}

function pen(module) {
  return { width: module._turtle_pen_width(), color: module._turtle_pen_color() >>> 0 };
}

// Posts the rows changed since the last frame; a frame without any is not sent, but the run's
// end always is.
function post(module, type, extra = {}) {
  const band = changes.take(viewPicture(module));
  if (!band && type === "frame") return;
  postMessage({ type, band, pen: pen(module), ...extra }, band ? [band.rows.buffer] : []);
}

// record: the run is to be judged, so the engine records what it draws for a diagnosis.
function run(module, { source, moveLimit, movesPerSecond, wordLimit, record = false }) {
  module.onFrame = () => post(module, "frame");
  const started = performance.now();
  const recorded = record && wordLimit < 0;
  const ok = writeBytes(module, source, (pointer, size) =>
    module._turtle_run(pointer, size, moveLimit, movesPerSecond, wordLimit, recorded),
  );
  pictureDrawnBy(ok && recorded ? source : null);
  const milliseconds = performance.now() - started;
  const extra = { ok, milliseconds, penDownMoves: module._turtle_pen_down_moves() };
  if (!ok) extra.error = module.UTF8ToString(module._turtle_error());
  if (wordLimit >= 0) {
    extra.step = {
      x: module._turtle_step_x(),
      y: module._turtle_step_y(),
      heading: module._turtle_step_heading(),
      line: module._turtle_step_line(),
      column: module._turtle_step_column(),
    };
  }
  post(module, "done", extra);
}

// What the worker does, by the type of the page's message.
export const handlers = {
  ...taskHandlers,
  ...lessonHandlers,
  ...scormHandlers,
  run,
  load(module, { pixels, pen }) {
    module.HEAPU8.set(pixels, module._turtle_frame_buffer());
    module._turtle_load_frame();
    pictureDrawnBy(null);
    module._turtle_set_pen(pen.width, pen.color);
    changes.reset(pixels);
  },
  clear(module) {
    module._turtle_clear();
    pictureDrawnBy(null);
    changes.reset(viewPicture(module));
  },
  bmp(module) {
    const pointer = module._turtle_bmp();
    const bytes = module.HEAPU8.slice(pointer, pointer + module._turtle_bmp_size());
    postMessage({ type: "bmp", bytes }, [bytes.buffer]);
  },
};

onmessage = async ({ data }) => {
  // The page's messages reach a new worker only once the page's thread has seen it start: the
  // answer tells the page that its messages now arrive at once.
  if (data.type === "hello") {
    postMessage({ type: "hello" });
    return;
  }
  if (data.type === "engine") {
    loaded = load(data.module);
    return;
  }
  let engine, module;
  try {
    ({ engine, module } = await loaded);
  } catch (error) {
    // An engine that could not be loaded (its file missing or refused) is reported for each
    // request, so that nothing waits for it.
    postMessage({ type: "failed", error: String(error?.message ?? error) });
    return;
  }
  // The compiled module, which the page hands on to the checking worker.
  if (data.type === "compiled") postMessage({ type: "compiled", module });
  else handlers[data.type](engine, data);
};
