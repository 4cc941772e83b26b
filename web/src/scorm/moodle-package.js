// "Download for Moodle": the open lesson as a SCORM 1.2 package, the same that turtle-render
// --make-scorm makes: every file of this page, fetched from where the page itself came from
// (the offline copy's list, page-files.json, names them), the lesson as lesson.json beside
// index.html, and the manifest at the ZIP's root, which the engine writes.
import {
  BlobWriter,
  configure,
  Uint8ArrayReader,
  ZipWriter,
} from "@zip.js/zip.js/lib/zip-core-native.js";

// The browser's own deflation, on this thread: no worker or module fetched by zip.js.
configure({ useWebWorkers: false, useCompressionStream: true });

const LESSON_FILE = "lesson.json";
const MANIFEST = "imsmanifest.xml";
const encoder = new TextEncoder();

async function fetched(path) {
  const response = await fetch(path, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The package as a blob. lessonFile: the lesson file's text; lessonId and title: the lesson's,
// the title as the course is to show it; ask(message): a request to the drawing worker. Rejects
// with the reason where a file of the page cannot be fetched or the manifest cannot be written.
export async function makeMoodlePackage({ lessonFile, lessonId, title, ask }) {
  const listed = JSON.parse(new TextDecoder().decode(await fetched("page-files.json")));
  const paths = listed.filter((path) => path !== LESSON_FILE && path !== MANIFEST);
  const files = await Promise.all(paths.map(async (path) => [path, await fetched(path)]));
  files.push([LESSON_FILE, encoder.encode(lessonFile)]);
  const names = files.map(([path]) => path);
  const answer = await ask({ type: "scorm-manifest", lessonId, title, files: names });
  if (!answer.ok) throw new Error(answer.error ?? answer.engineFailed);
  const zip = new ZipWriter(new BlobWriter("application/zip"));
  await zip.add(MANIFEST, new Uint8ArrayReader(encoder.encode(answer.manifest)));
  for (const [path, bytes] of files) await zip.add(path, new Uint8ArrayReader(bytes));
  return zip.close();
}
