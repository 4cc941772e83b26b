// The class's results as plain data, one record per pupil, which the class view's cards show and
// its downloads read:
//   { name, number, folder, files: [{ path, file, isProgram, readable, bytes, verdict }], best }
// name: the pupil as the engine names them ("Jan Novák"); number: Moodle's participant (or
// group) number, "" elsewhere; folder: the pupil's folder as the source names it, as the engine
// gives it for the feedback's folders ("Jan Novák_101_assignsubmission_file_", a folder per
// pupil's own), "" for a loose file;
// files: in the source's order, path the whole path, file the part under the pupil's place,
// bytes the program (null for a file that is no program or could not be read); verdict: null
// for a file that was not judged, else
//   { matches, missing, extra, findings, diagnosis, picture, error, checks }:
// missing, extra: pixels; findings: the check's count; diagnosis: what is wrong, as the engine's
// DiagnosisJson.h tells it (message in each language), null for a match; picture: the program's
// picture with the difference over it (RGBA, 700 × 700); error: why the program could not be
// drawn, or undefined; checks: the check's report of the program in each of the page's languages,
// by code (the JSON report's source, with its findings), where it was checked. best: the index of
// the program the pupil is judged by (the engine's choice), -1 for a pupil with none.

// The engine's pupil (class/intake-handler.js's answer) as a record yet to be judged.
export const pupilRecord = ({ name, number, folder, files }) => ({
  name,
  number,
  folder,
  files: files.map(({ path, file, isProgram, readable, program }) => ({
    path,
    file,
    isProgram,
    readable,
    bytes: program,
    verdict: null,
  })),
  best: -1,
});

// The verdict the pupil's card and order go by: the best program's, or none.
export const shownVerdict = (pupil) => (pupil.best < 0 ? null : pupil.files[pupil.best].verdict);

// The pupil's programs that were judged, the one the pupil is judged by first.
export function judgedPrograms(pupil) {
  const best = pupil.files[pupil.best];
  const others = pupil.files.filter((file) => file !== best && file.isProgram && file.verdict);
  return best?.verdict ? [best, ...others] : others;
}
