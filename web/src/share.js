// The share link: the program and the move limit in the URL's fragment, which no server sees.
// Layout: "#1." MOVE_LIMIT "." BASE64URL(DEFLATE_RAW(PROGRAM_BYTES)). The leading "1" is the
// layout's version, so that a later page can still read today's links.
const PREFIX = "#1.";
export const LONGEST_LINK = 64 * 1024;

async function through(stream, bytes) {
  const piped = new Blob([bytes]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(piped).arrayBuffer());
}

function toBase64Url(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The link for a program, or { tooLong } with the size it would have had, in bytes.
export async function makeLink(base, programBytes, moveLimit) {
  const packed = await through(new CompressionStream("deflate-raw"), programBytes);
  const link = `${base}${PREFIX}${moveLimit}.${toBase64Url(packed)}`;
  return link.length > LONGEST_LINK ? { tooLong: link.length } : { link };
}

// What a fragment holds: null when it is no share link, { broken: true } when it is one that
// cannot be read, else the program's bytes and the move limit.
export async function readLink(fragment) {
  if (!fragment || fragment === "#") return null;
  const match = /^#1\.(-?\d+)\.([A-Za-z0-9_-]*)$/.exec(fragment);
  if (!match) return { broken: true };
  try {
    const bytes = await through(new DecompressionStream("deflate-raw"), fromBase64Url(match[2]));
    return { bytes, moveLimit: match[1] };
  } catch {
    return { broken: true };
  }
}
