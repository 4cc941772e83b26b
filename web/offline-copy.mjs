// Writes into the built service worker the list of the page's files with a revision of each, by
// Workbox's injectManifest: every file of the folder, svg, png and the web app manifest
// included. A warning from Workbox, or a file of the folder left out of the list (one over
// Workbox's size limit, for instance), fails the build: the offline copy would miss it.
import { getManifest, injectManifest } from "workbox-build";
import { readdirSync } from "node:fs";
import { join, relative } from "node:path";

const SERVICE_WORKER = "service-worker.js";

function filesIn(folder, under = folder) {
  return readdirSync(under, { withFileTypes: true }).flatMap((entry) => {
    const path = join(under, entry.name);
    return entry.isDirectory() ? filesIn(folder, path) : [relative(folder, path)];
  });
}

export async function writeOfflineCopy(folder) {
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
