// "Stáhnout zpětnou vazbu": a ZIP with a folder for each pupil, named by the engine as
// turtle-render --feedback names it (Moodle's own folder for a pupil from its download, so that
// "Upload multiple feedback files in a zip" finds the pupil), holding the picture of the program
// the pupil is judged by, with its difference, as PNG, and the engine's short page of the
// verdict, the diagnosis and the findings, worded by the page in its language.
import {
  BlobReader,
  BlobWriter,
  configure,
  Uint8ArrayReader,
  ZipWriter,
} from "@zip.js/zip.js/lib/zip-core-native.js";
import { judgedPrograms } from "./pupil-records.js";
import { diagnosisText, findingTexts, noteText, verdictText } from "./result-words.js";
import { PICTURE_SIZE } from "../picture-size.js";
import { currentLanguage, t } from "../texts.js";

// The browser's own deflate, in the page's thread: no worker or module fetched by zip.js.
configure({ useWebWorkers: false, useCompressionStream: true });

// A PNG is compressed already.
const STORED = { level: 0 };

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

let canvas = null;

function pngOf(picture) {
  if (!canvas) {
    canvas = document.createElement("canvas");
    canvas.width = canvas.height = PICTURE_SIZE;
  }
  const rgba = new Uint8ClampedArray(picture.buffer, picture.byteOffset, picture.length);
  canvas.getContext("2d").putImageData(new ImageData(rgba, PICTURE_SIZE, PICTURE_SIZE), 0, 0);
  return new Promise((resolve, reject) =>
    canvas.toBlob((png) => (png ? resolve(png) : reject(new Error("PNG"))), "image/png"),
  );
}

// Resolves with the ZIP as a Blob; ask sends the class view's worker a message.
export async function feedbackZip(ask, pupils) {
  const pages = pupils.map(pageTexts);
  const answer = await ask({
    type: "class-feedback",
    language: currentLanguage(),
    pupils: pupils.map(({ name, number, folder }) => ({ name, number, folder })),
    pages,
  });
  if (!answer.ok) throw new Error(answer.error ?? answer.engineFailed ?? "");
  const zip = new ZipWriter(new BlobWriter("application/zip"));
  for (const [index, pupil] of pupils.entries()) {
    const folder = answer.folders[index];
    if (pages[index].picture) {
      const png = await pngOf(judgedPrograms(pupil)[0].verdict.picture);
      await zip.add(`${folder}/${answer.picture}`, new BlobReader(png), STORED);
    }
    await zip.add(`${folder}/${answer.page}`, new Uint8ArrayReader(answer.pages[index]));
  }
  return zip.close();
}
