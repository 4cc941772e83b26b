// The feedback ZIP's bytes, written in the class view's worker so that the page's own script does
// not carry a ZIP writer: a folder for each pupil, with the picture of the program the pupil is
// judged by as PNG (where there is one) and the pupil's page. zip.js deflates with the browser's
// own CompressionStream.
import {
  configure,
  Uint8ArrayReader,
  Uint8ArrayWriter,
  ZipWriter,
} from "@zip.js/zip.js/lib/zip-core-native.js";
import { PICTURE_SIZE } from "../picture-size.js";

configure({ useWebWorkers: false, useCompressionStream: true });

// A PNG is compressed already.
const STORED = { level: 0 };

// A canvas of its own for each picture, so that the browser may encode them side by side.
async function pngOf(picture) {
  const canvas = new OffscreenCanvas(PICTURE_SIZE, PICTURE_SIZE);
  const rgba = new Uint8ClampedArray(picture.buffer, picture.byteOffset, picture.length);
  canvas.getContext("2d").putImageData(new ImageData(rgba, PICTURE_SIZE, PICTURE_SIZE), 0, 0);
  const png = await canvas.convertToBlob({ type: "image/png" });
  return new Uint8Array(await png.arrayBuffer());
}

// folders, pages, pictures: one of each per pupil, in order (pictures[i] RGBA or null);
// picture, page: the files' names in each folder.
export async function feedbackArchive({ folders, picture, page, pages, pictures }) {
  const pngs = await Promise.all(pictures.map((rgba) => (rgba ? pngOf(rgba) : null)));
  const zip = new ZipWriter(new Uint8ArrayWriter());
  for (const [index, folder] of folders.entries()) {
    if (pngs[index]) {
      await zip.add(`${folder}/${picture}`, new Uint8ArrayReader(pngs[index]), STORED);
    }
    await zip.add(`${folder}/${page}`, new Uint8ArrayReader(pages[index]));
  }
  return zip.close();
}
