// The task link: a task file in the URL's fragment, which no server sees, packed as the program
// link packs a program. Layout: "#t1." BASE64URL(DEFLATE_RAW(TASK_FILE)). "t" tells it from a
// program link ("#1."), "1" is the layout's version, so that a later page can still read it.
import { packBytes, unpackBytes } from "./packed-bytes.js";
import { LONGEST_LINK } from "./share.js";

const PREFIX = "#t";
const LAYOUT = /^#t1\.([A-Za-z0-9_-]*)$/;

export const isTaskLink = (fragment) => fragment.startsWith(PREFIX);

// The link for a task file's text, or { tooLong } with the size it would have had, in bytes. The
// file goes in without its indentation.
export async function makeTaskLink(base, taskText) {
  const compact = new TextEncoder().encode(JSON.stringify(JSON.parse(taskText)));
  const link = `${base}${PREFIX}1.${await packBytes(compact)}`;
  return link.length > LONGEST_LINK ? { tooLong: link.length } : { link };
}

// The task file's bytes in a task link's fragment, or null when it cannot be read.
export async function readTaskLink(fragment) {
  const match = LAYOUT.exec(fragment);
  if (!match) return null;
  try {
    return await unpackBytes(match[1]);
  } catch {
    return null;
  }
}
