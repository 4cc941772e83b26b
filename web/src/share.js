// The share link: the program and the move limit in the URL's fragment, which no server sees.
// Layout: "#1." MOVE_LIMIT "." BASE64URL(DEFLATE_RAW(PROGRAM_BYTES)). The leading "1" is the
// layout's version, so that a later page can still read today's links.
import { packBytes, unpackBytes } from "./packed-bytes.js";

const PREFIX = "#1.";
export const LONGEST_LINK = 64 * 1024;

// The link for a program, or { tooLong } with the size it would have had, in bytes.
export async function makeLink(base, programBytes, moveLimit) {
  const link = `${base}${PREFIX}${moveLimit}.${await packBytes(programBytes)}`;
  return link.length > LONGEST_LINK ? { tooLong: link.length } : { link };
}

// What a fragment holds: null when it is no share link, { broken: true } when it is one that
// cannot be read, else the program's bytes and the move limit.
export async function readLink(fragment) {
  if (!fragment || fragment === "#") return null;
  const match = /^#1\.(-?\d+)\.([A-Za-z0-9_-]*)$/.exec(fragment);
  if (!match) return { broken: true };
  try {
    return { bytes: await unpackBytes(match[2]), moveLimit: match[1] };
  } catch {
    return { broken: true };
  }
}
