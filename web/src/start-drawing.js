// Loaded ahead of the page's main script, which takes a while to set the editor up: the drawing
// worker starts at once and loads the engine meanwhile, so the first press draws without waiting.
window.firstDrawWorker = new Worker("draw-worker.js");
window.firstDrawWorker.postMessage({ type: "engine", module: null });
