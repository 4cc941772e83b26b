// Loaded ahead of the page's main script, which keeps the page's thread busy for a while as it
// sets the editor up. The drawing worker is started first, and the main script runs once the
// worker has begun (starting a worker needs the page's thread for a moment) or after a short wait
// at most: the worker then loads and compiles the engine meanwhile, and the first press draws at
// once.
const LONGEST_WAIT = 200;

const worker = new Worker("draw-worker.js");
worker.postMessage({ type: "engine", module: null });
window.firstDrawWorker = worker;

const begun = new Promise((resolve) => {
  worker.addEventListener("message", resolve, { once: true });
  setTimeout(resolve, LONGEST_WAIT);
});
const parsed = new Promise((resolve) => {
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", resolve);
  else resolve();
});
Promise.all([begun, parsed]).then(() => {
  const script = document.createElement("script");
  script.src = "page.js";
  document.head.append(script);
});
