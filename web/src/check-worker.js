// The checking worker: the JSON report of --check on a program, made by the engine's own
// checks, apart from the drawing worker so that a drawing never holds a check up. The findings'
// byte columns are turned into UTF-16 units here, where the program's bytes are, so that a long
// program costs the page's thread nothing.
import { lineStarts, unitsBefore } from "./byte-positions.js";
import { loadEngine, writeBytes } from "./engine.js";

// The page sends the drawing worker's compiled module first.
let loaded = null;

function addUnits(findings, bytes) {
  if (findings.length === 0) return;
  const starts = lineStarts(bytes, Math.max(...findings.map((finding) => finding.line)));
  for (const finding of findings) {
    finding.units = unitsBefore(bytes, starts, finding.line, finding.column);
    finding.end_units = unitsBefore(bytes, starts, finding.line, finding.end_column + 1);
  }
}

onmessage = async ({ data }) => {
  if (data.type === "engine") {
    loaded = loadEngine(data.module);
    return;
  }
  let module;
  try {
    ({ engine: module } = await loaded);
  } catch (error) {
    postMessage({ id: data.id, engineFailed: String(error?.message ?? error) });
    return;
  }
  const report = writeBytes(module, data.source, (pointer, size) =>
    module._turtle_check(pointer, size, data.moveLimit),
  );
  if (report) {
    const answer = JSON.parse(module.UTF8ToString(report));
    for (const source of answer.sources) addUnits(source.findings, data.source);
    postMessage({ id: data.id, report: answer });
  } else {
    postMessage({ id: data.id, error: module.UTF8ToString(module._turtle_check_error()) });
  }
};
