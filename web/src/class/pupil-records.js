// The class's pupils as plain data, which the class view's downloads read, one record per pupil:
//   { name, number, folder, files: [{ path, file, isProgram, readable, bytes, verdict }], best }
// name: the pupil ("Jan Novák"); number: Moodle's participant number, "" elsewhere; folder: the
// pupil's place in the source ("Jan Novák_101_assignsubmission_file_"), "" for a loose file;
// files: path the whole path, file the part under the pupil's place, bytes the program (null for
// a file that is no program); verdict: null for a file that was not judged, else
// { matches, missing, extra, findings, diagnosis, picture, error, checks }: missing, extra:
// pixels; findings: the check's count; diagnosis: as the engine's DiagnosisJson.h tells it, null
// for a match; picture: the program's picture with the difference over it (RGBA, 700 × 700);
// error: why the program could not be drawn, or undefined; checks: the check's report of the
// program in each of the page's languages, by code (the JSON report's source, with its
// findings), where it was checked. best: the index of the program the pupil is judged by, -1
// for a pupil with none.
import { nameOfFile } from "../download-names.js";

// A file chosen in the class view ({ name, bytes } and its verdict's fields) as its own pupil:
// one chosen alone is named by its file ("anna.txt" is anna), one of a folder by its folder
// ("petr/ukol.txt" is petr). Files chosen so carry no participant number.
export function pupilOfEntry(entry) {
  const { name: path, bytes, matches, missing, extra, findings, diagnosis, picture, checks } =
    entry;
  const cut = path.lastIndexOf("/");
  const folder = cut < 0 ? "" : path.slice(0, cut);
  const file = path.slice(cut + 1);
  const verdict = { matches, missing, extra, findings, diagnosis, picture, checks };
  if (entry.error !== undefined) verdict.error = entry.error;
  return {
    name: folder || nameOfFile(file) || file,
    number: "",
    folder,
    files: [{ path, file, isProgram: true, readable: true, bytes, verdict }],
    best: 0,
  };
}

// The pupil's programs that were judged, the one the pupil is judged by first.
export function judgedPrograms(pupil) {
  const best = pupil.files[pupil.best];
  const others = pupil.files.filter((file) => file !== best && file.isProgram && file.verdict);
  return best?.verdict ? [best, ...others] : others;
}
