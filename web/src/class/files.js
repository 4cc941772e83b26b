// What a teacher hands the class view, chosen by its buttons or dropped onto it: a class's ZIP, a
// folder's files or loose files, each with the path the pupils are named from. The files are
// read in the class view's worker, in this browser: nothing is sent anywhere.

// A folder's hidden files (.DS_Store, ._anna.txt) are no one's work.
const isHidden = (path) => path.split("/").some((part) => part.startsWith("."));

// A folder's file by its path inside the folder chosen, whose own name is the class's, not a
// pupil's ("7A/Jan Novák/domecek.txt" is Jan Novák's); a file chosen alone by its name.
function pathOf(file) {
  const inside = (file.webkitRelativePath || "").split("/").slice(1).join("/");
  return inside || file.name;
}

// [{ path, file }] from a file input's or a drop's files, hidden ones left out.
export function classSources(files) {
  return [...files]
    .filter((file) => !isHidden(file.webkitRelativePath || file.name))
    .map((file) => ({ path: pathOf(file), file }));
}
