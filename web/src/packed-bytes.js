// Bytes packed for a link's fragment: compressed with deflate, in base64url, as the program link
// and the task link hold them.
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

export async function packBytes(bytes) {
  return toBase64Url(await through(new CompressionStream("deflate-raw"), bytes));
}

// Rejects what is not base64url or not deflate.
export async function unpackBytes(text) {
  return through(new DecompressionStream("deflate-raw"), fromBase64Url(text));
}
