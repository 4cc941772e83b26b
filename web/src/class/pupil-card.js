// A pupil's card in the class view: the pupil's name, the best program's picture with its
// difference, its file, verdict, diagnosis and count of findings, and under it the pupil's other
// files: other programs with their verdicts, each to be opened in the editor, and the files that
// are no program or could not be read, only named.
import { t } from "../texts.js";
import { drawThumbnail } from "../thumbnail.js";
import { shownVerdict } from "./pupil-records.js";
import { diagnosisText, verdictText } from "./result-words.js";

// The thumbnails' own pixels: half the picture's, sharp when shown at about 170 px on a dense
// screen.
const THUMBNAIL_SIZE = 350;

function part(tag, name) {
  const element = document.createElement(tag);
  element.className = `class-${name}`;
  return element;
}

function findingsText(count) {
  if (count === undefined) return "";
  return count === 0 ? t("classNoFindings") : t("findingsCount", { count });
}

// open(file) opens one of the pupil's programs ({ file, bytes }) in the editor.
export function pupilCard(pupil, open) {
  const verdict = shownVerdict(pupil);
  const item = document.createElement("li");
  item.className = !verdict || verdict.error ? "failed" : verdict.matches ? "matches" : "differs";
  // Moodle's participant number, by which the results find the pupil's row.
  item.dataset.number = pupil.number;
  const main = part("button", "main");
  main.type = "button";
  if (verdict?.picture) {
    const thumbnail = part("canvas", "thumbnail");
    thumbnail.width = thumbnail.height = THUMBNAIL_SIZE;
    thumbnail.setAttribute("role", "img");
    drawThumbnail(thumbnail, verdict.picture);
    main.append(thumbnail);
  }
  main.append(part("span", "name"), part("span", "file"), part("span", "verdict"));
  if (verdict?.diagnosis) {
    const diagnosis = part("span", "diagnosis");
    diagnosis.dataset.kind = verdict.diagnosis.kind;
    main.append(diagnosis);
  }
  main.append(part("span", "findings"));
  if (verdict) main.addEventListener("click", () => open(pupil.files[pupil.best]));
  else main.disabled = true;
  item.append(main);
  const others = pupil.files.filter((_, index) => index !== pupil.best);
  if (others.length > 0) {
    const list = part("div", "others");
    for (const file of others) {
      const line = part(file.verdict ? "button" : "span", "other");
      if (file.verdict) {
        line.type = "button";
        line.addEventListener("click", () => open(file));
      }
      list.append(line);
    }
    item.append(list);
  }
  labelCard(pupil, item);
  return item;
}

// Every text of the card in the page's language.
export function labelCard(pupil, card) {
  const verdict = shownVerdict(pupil);
  const $ = (name) => card.querySelector(`.class-${name}`);
  $("name").textContent = pupil.name;
  $("file").textContent = verdict ? pupil.files[pupil.best].file : "";
  $("verdict").textContent = verdict ? verdictText(verdict) : t("classNoProgram");
  if (verdict?.diagnosis) $("diagnosis").textContent = diagnosisText(verdict.diagnosis);
  const findings = $("findings");
  findings.classList.toggle("none", verdict?.findings === 0);
  findings.textContent = findingsText(verdict?.findings);
  $("thumbnail")?.setAttribute("aria-label", t("classPictureLabel", { name: pupil.name }));
  const others = pupil.files.filter((_, index) => index !== pupil.best);
  card.querySelectorAll(".class-other").forEach((line, index) => {
    const { file, verdict: judged, readable } = others[index];
    line.textContent = judged
      ? t("classOther", { file, verdict: verdictText(judged) })
      : readable
        ? t("classNotProgram", { name: file })
        : t("classNotRead", { file });
  });
}
