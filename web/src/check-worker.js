// The checking worker: the JSON report of --check on a program, made by the engine's own
// checks, apart from the drawing worker so that a drawing never holds a check up.
import { loadEngine, writeBytes } from "./engine.js";

const engine = loadEngine();

onmessage = async ({ data }) => {
  const module = await engine;
  const report = writeBytes(module, data.source, (pointer, size) =>
    module._turtle_check(pointer, size, data.moveLimit),
  );
  if (report) {
    postMessage({ id: data.id, report: JSON.parse(module.UTF8ToString(report)) });
  } else {
    postMessage({ id: data.id, error: module.UTF8ToString(module._turtle_check_error()) });
  }
};
