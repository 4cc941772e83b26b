// "Stáhnout zpětnou vazbu": a ZIP with a folder for each pupil, named by the engine as
// turtle-render --feedback names it (Moodle's own folder for a pupil from its download, so that
// "Upload multiple feedback files in a zip" finds the pupil), holding the picture of the program
// the pupil is judged by, with its difference, as PNG, and the engine's short page of the
// verdict, the diagnosis and the findings, worded here in the page's language; the pages, the
// pictures' PNGs and the ZIP are made in the class view's worker (class/feedback-archive.js).
import { judgedPrograms } from "./pupil-records.js";
import { diagnosisText, findingTexts, noteText, verdictText } from "./result-words.js";
import { currentLanguage, t } from "../texts.js";

// The page's texts for the pupil's page; picture says whether a picture goes beside it.
function pageTexts(pupil) {
  const [program] = judgedPrograms(pupil);
  if (!program) return { title: pupil.name, verdict: t("classNoProgram"), picture: false };
  const { verdict } = program;
  const drawn = verdict.error === undefined && verdict.picture;
  const findings = findingTexts(verdict.checks);
  return {
    title: t("classFeedbackTitle", { name: pupil.name, file: program.file }),
    verdict: verdict.matches
      ? t("verdictMatches")
      : drawn
        ? t("classFeedbackDiffers", { missing: verdict.missing, extra: verdict.extra })
        : verdictText(verdict),
    diagnosis: verdict.diagnosis ? diagnosisText(verdict.diagnosis) : "",
    note: verdict.diagnosis ? noteText(verdict.diagnosis) : "",
    picture: Boolean(drawn),
    picture_text: t("classPictureLabel", { name: pupil.name }),
    findings_title: findings.length > 0 ? t("findings") : "",
    findings,
  };
}

// Resolves with the ZIP as a Blob; ask sends the class view's worker a message.
export async function feedbackZip(ask, pupils) {
  const pages = pupils.map(pageTexts);
  // Copies, since the class view keeps its pictures for the cards and the next download.
  const pictures = pupils.map((pupil, index) =>
    pages[index].picture ? judgedPrograms(pupil)[0].verdict.picture.slice() : null,
  );
  const answer = await ask(
    {
      type: "class-feedback",
      language: currentLanguage(),
      pupils: pupils.map(({ name, number, folder }) => ({ name, number, folder })),
      pages,
      pictures,
    },
    pictures.filter(Boolean).map((picture) => picture.buffer),
  );
  if (!answer.ok) throw new Error(answer.error ?? answer.engineFailed ?? "");
  return new Blob([answer.bytes], { type: "application/zip" });
}
