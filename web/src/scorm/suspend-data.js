// A lesson's progress as SCORM 1.2's cmi.suspend_data holds it: ASCII, at most 4,096 characters
// (Moodle's limit in its SCORM 1.2 mode). The ticks, attempts and programs of the tasks visited,
// as JSON with the programs' bytes behind it, compressed with deflate in base64url after a
// version. Where that is too long, the programs touched longest ago are left out, one at a
// time, before anything else: the ticks, which are the pupil's score, always go.
import { packBytes, unpackBytes } from "../packed-bytes.js";

export const MOST_SUSPEND_DATA = 4096;
const VERSION = "t1.";
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// order: the ids of progress.tasks, the one touched longest ago first; dropped: how many of
// their programs, from the first, are left out.
async function written({ current, tasks }, order, dropped) {
  const programs = [];
  const rows = order.map((id, at) => {
    const { solved, attempts, program } = tasks[id];
    const kept = program && at >= dropped ? program : null;
    if (kept) programs.push(kept);
    return [id, solved ? 1 : 0, attempts, kept ? kept.length : -1];
  });
  const head = encoder.encode(`${JSON.stringify({ c: current, t: rows })}\n`);
  const bytes = new Uint8Array(head.length + programs.reduce((sum, p) => sum + p.length, 0));
  bytes.set(head);
  let at = head.length;
  for (const program of programs) {
    bytes.set(program, at);
    at += program.length;
  }
  return VERSION + (await packBytes(bytes));
}

// The text for cmi.suspend_data, or null where even the ticks alone do not fit.
export async function writeSuspendData(progress, order) {
  for (let dropped = 0; ; ++dropped) {
    const text = await written(progress, order, dropped);
    if (text.length <= MOST_SUSPEND_DATA) return text;
    // The next program to leave out; past the last there is nothing left to drop.
    while (dropped < order.length && !progress.tasks[order[dropped]].program) ++dropped;
    if (dropped === order.length) return null;
  }
}

const isCount = (value) => Number.isSafeInteger(value) && value >= 0;

// { progress, order } as written, or null for anything else (empty, damaged, another version).
export async function readSuspendData(text) {
  if (typeof text !== "string" || !text.startsWith(VERSION)) return null;
  try {
    const bytes = await unpackBytes(text.slice(VERSION.length));
    const end = bytes.indexOf(0x0a);
    const { c, t } = JSON.parse(decoder.decode(bytes.subarray(0, end)));
    const progress = { current: typeof c === "string" ? c : null, tasks: {} };
    const order = [];
    let at = end + 1;
    for (const [id, solved, attempts, length] of t) {
      if (typeof id !== "string" || !isCount(attempts) || !Number.isSafeInteger(length)) {
        return null;
      }
      const program = length >= 0 ? bytes.slice(at, at + length) : null;
      if (program && program.length !== length) return null;
      at += Math.max(length, 0);
      progress.tasks[id] = { solved: solved === 1, attempts, program };
      order.push(id);
    }
    return { progress, order };
  } catch {
    return null;
  }
}
