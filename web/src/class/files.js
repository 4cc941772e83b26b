// What a teacher hands the class view, chosen by its buttons or dropped onto it: a class's ZIP, a
// folder or loose files, each with the path the pupils are named from. The files are read in the
// class view's worker, in this browser: nothing is sent anywhere.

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

// A dropped folder is no file of its own: its files are found through its entries, each by its
// path inside it, as a chosen folder's are. At most one more file than a class may have is
// gathered, so that the class's limit is told.
const MOST_FILES = 10_001;

function fileOf(entry) {
  return new Promise((resolve, reject) => entry.file(resolve, reject));
}

function childrenOf(reader) {
  return new Promise((resolve, reject) => reader.readEntries(resolve, reject));
}

// A file or folder the browser cannot read (gone, or refused) is passed over.
async function gather(entry, found) {
  if (found.length >= MOST_FILES) return;
  try {
    if (entry.isFile) {
      const path = entry.fullPath.split("/").slice(2).join("/") || entry.name;
      if (!isHidden(path)) found.push({ path, file: await fileOf(entry) });
      return;
    }
    const reader = entry.createReader();
    for (let batch = await childrenOf(reader); batch.length > 0; batch = await childrenOf(reader)) {
      for (const child of batch) await gather(child, found);
    }
  } catch {
    // Nothing of it can be shown.
  }
}

// [{ path, file }] from a drop, a folder dropped among them; called in the drop's own handler,
// since the drop's items are gone once it returns.
export async function droppedSources(transfer) {
  const entries = [...transfer.items].map((item) => item.webkitGetAsEntry?.()).filter(Boolean);
  if (!entries.some((entry) => entry.isDirectory)) return classSources(transfer.files);
  const found = [];
  for (const entry of entries) await gather(entry, found);
  return found;
}
