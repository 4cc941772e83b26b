// Builds the page into one folder: the bundled scripts, the static files and the engine. The
// script that starts the drawing worker is written into the page itself, so that the worker
// starts without waiting for a fetch.
// Usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER
import { build } from "esbuild";
import { cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

const [engine, out] = process.argv.slice(2);
if (!engine || !out) {
  console.error("usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER");
  process.exit(2);
}
const here = new URL(".", import.meta.url).pathname;

const options = {
  bundle: true,
  loader: { ".txt": "binary" },
  alias: { "turtle-engine": resolve(engine, "turtle-engine.js") },
  format: "iife",
  minify: true,
  target: "es2020",
  logLevel: "warning",
};

mkdirSync(out, { recursive: true });
await build({
  ...options,
  entryPoints: {
    page: join(here, "src/page.js"),
    "draw-worker": join(here, "src/draw-worker.js"),
    "check-worker": join(here, "src/check-worker.js"),
  },
  outdir: out,
});
for (const name of readdirSync(join(here, "static"))) {
  cpSync(join(here, "static", name), join(out, name));
}
cpSync(join(engine, "turtle-engine.wasm"), join(out, "turtle-engine.wasm"));

const starting = await build({
  ...options,
  entryPoints: [join(here, "src/start-drawing.js")],
  write: false,
});
const html = readFileSync(join(here, "static/index.html"), "utf8");
const tag = '<script src="start-drawing.js"></script>';
if (!html.includes(tag)) throw new Error(`index.html has no ${tag}`);
const script = starting.outputFiles[0].text.trim();
if (script.includes("</script")) throw new Error("the starting script would end its own tag");
writeFileSync(join(out, "index.html"), html.replace(tag, () => `<script>${script}</script>`));
