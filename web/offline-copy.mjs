// Writes into the built service worker the list of the page's files with a revision of each, by
// Workbox's injectManifest: every file of the folder, svg, png and the web app manifest
// included. A warning from Workbox, or a file of the folder left out of the list (one over
// Workbox's size limit, for instance), fails the build: the offline copy would miss it. The
// same list, with the service worker, goes to page-files.json, from which the page packs its
// own files for Moodle.
import { getManifest, injectManifest } from "workbox-build";
import { readdirSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";

const SERVICE_WORKER = "service-worker.js";
export const PAGE_FILES = "page-files.json";

function filesIn(folder, under = folder) {
  return readdirSync(under, { withFileTypes: true }).flatMap((entry) => {
    const path = join(under, entry.name);
    return entry.isDirectory() ? filesIn(folder, path) : [relative(folder, path)];
  });
}

export async function writeOfflineCopy(folder) {
  // Written first, so that it is one of the files listed.
  const files = [...new Set([...filesIn(folder), PAGE_FILES])].sort();
  writeFileSync(join(folder, PAGE_FILES), `${JSON.stringify(files)}\n`);
  const config = {
    globDirectory: folder,
    globPatterns: ["**/*"],
    globIgnores: [SERVICE_WORKER],
  };
  const listed = await getManifest(config);
  const urls = new Set(listed.manifestEntries.map((entry) => entry.url));
  const missing = filesIn(folder).filter((file) => file !== SERVICE_WORKER && !urls.has(file));
  const problems = [...listed.warnings, ...missing.map((file) => `${file} is not in the list`)];
  const worker = join(folder, SERVICE_WORKER);
  const injected = await injectManifest({ ...config, swSrc: worker, swDest: worker });
  problems.push(...injected.warnings);
  if (problems.length > 0) {
    throw new Error(`the offline copy would be incomplete:\n  ${problems.join("\n  ")}`);
  }
  return injected;
}
