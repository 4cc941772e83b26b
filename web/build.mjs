// Builds the page into one folder: the bundled scripts, the static files and the engine.
// Usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER
import { build } from "esbuild";
import { cpSync, mkdirSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";

const [engine, out] = process.argv.slice(2);
if (!engine || !out) {
  console.error("usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER");
  process.exit(2);
}
const here = new URL(".", import.meta.url).pathname;

mkdirSync(out, { recursive: true });
await build({
  entryPoints: {
    "start-drawing": join(here, "src/start-drawing.js"),
    page: join(here, "src/page.js"),
    "draw-worker": join(here, "src/draw-worker.js"),
    "check-worker": join(here, "src/check-worker.js"),
  },
  outdir: out,
  bundle: true,
  loader: { ".txt": "binary" },
  alias: { "turtle-engine": resolve(engine, "turtle-engine.js") },
  format: "iife",
  minify: true,
  target: "es2020",
  logLevel: "warning",
});
for (const name of readdirSync(join(here, "static"))) {
  cpSync(join(here, "static", name), join(out, name));
}
cpSync(join(engine, "turtle-engine.wasm"), join(out, "turtle-engine.wasm"));
