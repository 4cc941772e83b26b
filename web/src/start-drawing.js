// Written into the page by the build, so that it runs first, ahead of the page's main script,
// which keeps the page's thread busy for a while as it sets the editor up. The drawing worker is
// started first and compiles the engine as it starts. Starting a worker needs the page's thread
// for a moment, and so does opening the way for the page's messages to it: the main script runs
// once the worker has answered a first message, or has failed. The first press then reaches a
// worker that is ready to draw.
import { findLmsApi } from "./scorm/lms-api.js";
import { COMPILING_WORKER, failedToLoad } from "./worker-start.js";

// Before anything else: whether an LMS opened the page, which decides what the page may keep.
window.firstLmsApi = findLmsApi(window);

// Only for a browser that never reports on the worker.
const LONGEST_WAIT = 1000;

const worker = new Worker("draw-worker.js", { name: COMPILING_WORKER });
worker.postMessage({ type: "hello" });
// The page's main script learns here whether the worker's own script failed to load: that is
// reported once, before the main script can listen for it.
const first = { worker, failed: false };
window.firstDrawWorker = first;

const answered = new Promise((resolve) => {
  worker.addEventListener("message", resolve, { once: true });
  worker.addEventListener(
    "error",
    (event) => {
      first.failed = failedToLoad(event);
      resolve();
    },
    { once: true },
  );
  setTimeout(resolve, LONGEST_WAIT);
});
const parsed = new Promise((resolve) => {
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", resolve);
  else resolve();
});
Promise.all([answered, parsed]).then(() => {
  const script = document.createElement("script");
  script.src = "page.js";
  document.head.append(script);
});
