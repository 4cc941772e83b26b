// The pupils' program files a teacher chose for the class view, one by one or as a folder: each
// file's name as the grid shows it, and its bytes. Nothing is sent anywhere: the files are read
// in the browser.

// A folder also holds what is no program: only text files are taken from it, and no hidden
// file (.DS_Store, ._anna.txt) among them.
const PROGRAM_FILE = /\.txt$/i;
const isHidden = (path) => path.split("/").some((part) => part.startsWith("."));

// The name under which a file is shown: its path inside the folder chosen (a pupil's own folder
// says whose it is: "anna/ukol.txt"), or its name when it was chosen on its own.
function shownName(file) {
  const path = file.webkitRelativePath || "";
  const inside = path.split("/").slice(1).join("/");
  return inside || file.name;
}

// Resolves with [{ name, bytes }] in the order of their names, from the files of a file input;
// fromFolder leaves out what is not a program.
export async function readProgramFiles(files, { fromFolder = false } = {}) {
  const chosen = [...files].filter(
    (file) => !fromFolder || (PROGRAM_FILE.test(file.name) && !isHidden(file.webkitRelativePath)),
  );
  const read = await Promise.all(
    chosen.map(async (file) => ({
      name: shownName(file),
      bytes: new Uint8Array(await file.arrayBuffer()),
    })),
  );
  const collator = new Intl.Collator(undefined, { numeric: true });
  return read.sort((a, b) => collator.compare(a.name, b.name));
}
