// "Stáhnout výsledky": the class's results table, a row for each judged program of each pupil,
// the one the pupil is judged by first, worded by the page in its language and written by the
// engine as turtle-render --results writes it (the separator and byte-order mark a spreadsheet
// of that language expects).
import { judgedPrograms } from "./pupil-records.js";
import { diagnosisText, verdictText } from "./result-words.js";
import { currentLanguage, t } from "../texts.js";

const countOf = (value) => (Number.isInteger(value) ? value : null);

function programRow(pupil, { file, verdict }) {
  const drawn = verdict.error === undefined;
  return {
    name: pupil.name,
    number: pupil.number,
    file,
    verdict: verdictText(verdict),
    missing: drawn ? countOf(verdict.missing) : null,
    extra: drawn ? countOf(verdict.extra) : null,
    findings: countOf(verdict.findings),
    diagnosis: verdict.diagnosis ? diagnosisText(verdict.diagnosis) : "",
  };
}

// A pupil with no program that was judged still has a row, so that no one is left out.
function pupilRows(pupil) {
  const programs = judgedPrograms(pupil);
  if (programs.length > 0) return programs.map((program) => programRow(pupil, program));
  const { name, number } = pupil;
  const none = { missing: null, extra: null, findings: null, diagnosis: "" };
  return [{ name, number, file: "", verdict: t("classNoProgram"), ...none }];
}

// The engine's request for the pupils' results in the page's language.
export const resultsRequest = (pupils) => ({
  language: currentLanguage(),
  rows: pupils.flatMap(pupilRows),
});

// Resolves with the CSV file as a Blob; ask sends the class view's worker a message.
export async function resultsCsv(ask, pupils) {
  const answer = await ask({ type: "class-results-csv", request: resultsRequest(pupils) });
  if (!answer.ok) throw new Error(answer.error ?? answer.engineFailed ?? "");
  return new Blob([answer.bytes], { type: "text/csv;charset=utf-8" });
}
