// The class's results as plain data, one record per pupil, which the class view shows and the
// downloads read:
//   { name, number, folder, files: [{ path, file, isProgram, readable, bytes, verdict }], best }
// name: the pupil as the engine names them ("Jan Novák"); number: Moodle's participant (or
// group) number, "" elsewhere; folder: the pupil's place in the source, the path before the
// file ("Jan Novák_101_assignsubmission_file_"), "" for a loose file; files: in the source's
// order, path the whole path, file the part under the pupil's place, bytes the program (null for
// a file that is no program or could not be read); verdict: null for a file that was not judged,
// else { matches, missing, extra, findings, diagnosis, picture, error }: missing, extra: pixels;
// findings: the check's count; diagnosis: what is wrong, as the engine's DiagnosisJson.h tells
// it (message in each language), null for a match; picture: the program's picture with the
// difference over it (RGBA, 700 × 700); error: why the program could not be drawn, or undefined;
// best: the index of the program the card shows, -1 for a pupil with none.

// The engine's pupil (class/intake-handler.js's answer) as a record yet to be judged.
export function pupilRecord({ name, number, files }) {
  const first = files[0];
  const folder = first ? first.path.slice(0, first.path.length - first.file.length) : "";
  return {
    name,
    number,
    folder: folder.replace(/\/$/, ""),
    files: files.map(({ path, file, isProgram, readable, program }) => ({
      path,
      file,
      isProgram,
      readable,
      bytes: program,
      verdict: null,
    })),
    best: -1,
  };
}

// classwork's JudgedBetter: a match first, then the fewest pixels missing and extra; a program
// that could not be drawn after every other.
function judgedBetter(one, other) {
  if (Boolean(one.error) !== Boolean(other.error)) return !one.error;
  if (one.matches !== other.matches) return one.matches;
  return one.missing + one.extra < other.missing + other.extra;
}

export function bestOf(files) {
  let best = -1;
  files.forEach((file, index) => {
    if (file.verdict && (best < 0 || judgedBetter(file.verdict, files[best].verdict))) best = index;
  });
  return best;
}

// The verdict the pupil's card and order go by: the best program's, or none.
export const shownVerdict = (pupil) => (pupil.best < 0 ? null : pupil.files[pupil.best].verdict);
