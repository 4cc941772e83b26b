// A file in the URL's fragment, which no server sees, packed as the program link packs a program.
// Layout: "#" LETTER "1." BASE64URL(DEFLATE_RAW(FILE)), the file's JSON without its indentation.
// The letter tells what the file is and tells it from a program link ("#1."); "1" is the layout's
// version, so that a later page can still read it.
import { packBytes, unpackBytes } from "./packed-bytes.js";
import { LONGEST_LINK } from "./share.js";

export function fileLink(letter) {
  const prefix = `#${letter}`;
  const layout = new RegExp(`^#${letter}1\\.([A-Za-z0-9_-]*)$`);
  return {
    is: (fragment) => fragment.startsWith(prefix),

    // The link for the file's text, or { tooLong } with the size it would have had, in bytes.
    async make(base, text) {
      const compact = new TextEncoder().encode(JSON.stringify(JSON.parse(text)));
      const link = `${base}${prefix}1.${await packBytes(compact)}`;
      return link.length > LONGEST_LINK ? { tooLong: link.length } : { link };
    },

    // The file's bytes in a link's fragment, or null when it cannot be read.
    async read(fragment) {
      const match = layout.exec(fragment);
      if (!match) return null;
      try {
        return await unpackBytes(match[1]);
      } catch {
        return null;
      }
    },
  };
}
