// A judged program as the class view words it in the page's language, for its cards and for the
// files it downloads: the verdict, the diagnosis at its command's line as the page shows it, what
// followed from it, and the check's findings, each at its place.
import { inCurrentLanguage, currentLanguage, t } from "../texts.js";

const placed = (text, place) =>
  place ? `${t("place", { line: place.line, column: place.column })}: ${text}` : text;

// verdict: a pupil's program's, as class/pupil-records.js records it.
export function verdictText({ error, matches, missing, extra }) {
  if (error !== undefined) return t("classFailed", { message: error });
  return matches ? t("classMatches") : t("classDiffers", { missing, extra });
}

// The diagnosis at the line of its command, as the check's findings are placed.
export const diagnosisText = ({ message, place }) => placed(inCurrentLanguage(message), place);

// What followed from the diagnosis, at the turn before its command where it speaks of one.
export const noteText = ({ note, turn }) => (note ? placed(inCurrentLanguage(note), turn) : "");

// The check's findings, each with its note after it, and how many more there are.
export function findingTexts(checks) {
  const source = checks?.[currentLanguage()];
  if (!source) return [];
  const texts = source.findings.map((finding) => {
    const main = placed(finding.message, finding);
    return finding.note ? `${main} (${placed(finding.note.message, finding.note)})` : main;
  });
  const more = source.findings_not_shown;
  if (more > 0) texts.push(t("notShown", { count: more }));
  return texts;
}

// The teacher's comment on a program in a gradebook: the verdict, and what is wrong.
export function commentsText(verdict) {
  const words = verdictText(verdict);
  return verdict.diagnosis
    ? t("classComments", { verdict: words, diagnosis: diagnosisText(verdict.diagnosis) })
    : words;
}
