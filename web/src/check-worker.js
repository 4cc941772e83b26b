// The checking worker: the JSON reports of --check on a program, made by the engine's own
// checks, apart from the drawing worker so that a drawing never holds a check up. The program is
// checked once and reported in each of the page's languages, so that the page can switch
// language without another check. The findings' byte columns are turned into UTF-16 units here,
// where the program's bytes are, so that a long program costs the page's thread nothing.
import { lineStarts, unitsBefore } from "./byte-positions.js";
import { loadEngine, writeBytes } from "./engine.js";

const encoder = new TextEncoder();

// The page sends the drawing worker's compiled module first.
let loaded = null;

function addUnits(findings, bytes) {
  const places = findings.flatMap((finding) =>
    [finding, finding.note ?? [], finding.places ?? []].flat(),
  );
  if (places.length === 0) return;
  const starts = lineStarts(bytes, Math.max(...places.map((place) => place.line)));
  for (const place of places) {
    place.units = unitsBefore(bytes, starts, place.line, place.column);
    place.end_units = unitsBefore(bytes, starts, place.line, place.end_column + 1);
  }
}

// The report of the last check in a language, by its code ("cs", "en"); null when it could not
// be made.
function report(module, language, bytes) {
  const text = writeBytes(module, encoder.encode(`${language}\0`), (pointer) => {
    const made = module._turtle_check_report(pointer);
    return made ? module.UTF8ToString(made) : null;
  });
  if (text === null) return null;
  const answer = JSON.parse(text);
  for (const source of answer.sources) addUnits(source.findings, bytes);
  return answer;
}

const failure = (module) => module.UTF8ToString(module._turtle_check_error());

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
  const checked = writeBytes(module, data.source, (pointer, size) =>
    module._turtle_check(pointer, size, data.moveLimit),
  );
  if (!checked) {
    postMessage({ id: data.id, error: failure(module) });
    return;
  }
  const reports = {};
  for (const language of data.languages) {
    reports[language] = report(module, language, data.source);
    if (!reports[language]) {
      postMessage({ id: data.id, error: failure(module) });
      return;
    }
  }
  postMessage({ id: data.id, reports });
};
