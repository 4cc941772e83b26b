// The lesson link: a lesson file in the URL's fragment, packed as the task link packs a task.
// Layout: "#l1." BASE64URL(DEFLATE_RAW(LESSON_FILE)); "l" tells it from a task link ("#t1.") and
// a program link ("#1."), "1" is the layout's version.
import { packBytes, unpackBytes } from "./packed-bytes.js";
import { LONGEST_LINK } from "./share.js";

const PREFIX = "#l";
const LAYOUT = /^#l1\.([A-Za-z0-9_-]*)$/;

export const isLessonLink = (fragment) => fragment.startsWith(PREFIX);

// The link for a lesson file's text, or { tooLong } with the size it would have had, in bytes.
// The file goes in without its indentation.
export async function makeLessonLink(base, lessonText) {
  const compact = new TextEncoder().encode(JSON.stringify(JSON.parse(lessonText)));
  const link = `${base}${PREFIX}1.${await packBytes(compact)}`;
  return link.length > LONGEST_LINK ? { tooLong: link.length } : { link };
}

// The lesson file's bytes in a lesson link's fragment, or null when it cannot be read.
export async function readLessonLink(fragment) {
  const match = LAYOUT.exec(fragment);
  if (!match) return null;
  try {
    return await unpackBytes(match[1]);
  } catch {
    return null;
  }
}
