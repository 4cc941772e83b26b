// Builds the page into one folder: the bundled scripts, the static files and the engine. The
// script that starts the drawing worker is written into the page itself, so that the worker
// starts without waiting for a fetch, and so are the page's texts in its first language. The
// translation catalogues, po/*.po, go into the page's scripts as the module "page-catalogues",
// the built-in tasks, made by TASK_MAKER (turtle-render, or the WebAssembly one's .js), as
// "built-in-tasks", and the built-in lessons, which the same TASK_MAKER puts together from them,
// as "built-in-lessons". Last, Workbox lists every file of the folder in the service worker, for
// the offline copy.
// Usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER TASK_MAKER
import { build } from "esbuild";
import { cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { makeBuiltInLessons } from "./built-in-lessons.mjs";
import { builtInTasksModule, makeBuiltInTasks } from "./built-in-tasks.mjs";
import { cataloguesModule, readCatalogues } from "./catalogues.mjs";
import { writeOfflineCopy } from "./offline-copy.mjs";
import { writeTexts } from "./page-html.mjs";

// The pupils' language: the page is painted in it before its script has read the browser's.
const FIRST_LANGUAGE = "cs";

const [engine, out, taskMaker] = process.argv.slice(2);
if (!engine || !out || !taskMaker) {
  console.error("usage: node build.mjs ENGINE_FOLDER OUTPUT_FOLDER TASK_MAKER");
  process.exit(2);
}
const here = new URL(".", import.meta.url).pathname;

// A module whose source the build makes.
function madeModule(name, contents) {
  return {
    name,
    setup(build) {
      build.onResolve({ filter: new RegExp(`^${name}$`) }, () => ({ path: name, namespace: name }));
      build.onLoad({ filter: /.*/, namespace: name }, () => ({ contents, loader: "js" }));
    },
  };
}

const catalogues = cataloguesModule(readCatalogues(join(here, "../po")));
const builtInTasks = await makeBuiltInTasks(join(here, "../tasks"), taskMaker);
const tasks = builtInTasksModule(builtInTasks);
// Each lesson's file as the page's tasks are, without its indentation.
const lessons = builtInTasksModule(
  (await makeBuiltInLessons(join(here, "../tasks"), taskMaker, builtInTasks)).map(
    ({ id, file }) => ({ id, file: JSON.stringify(JSON.parse(file)) }),
  ),
);

const options = {
  bundle: true,
  plugins: [
    madeModule("page-catalogues", catalogues),
    madeModule("built-in-tasks", tasks),
    madeModule("built-in-lessons", lessons),
  ],
  loader: { ".txt": "binary" },
  alias: { "turtle-engine": resolve(engine, "turtle-engine.js") },
  format: "iife",
  minify: true,
  target: "es2020",
  // Workbox's messages for developers are left out of the service worker.
  define: { "process.env.NODE_ENV": '"production"' },
  logLevel: "warning",
};

mkdirSync(out, { recursive: true });
await build({
  ...options,
  entryPoints: {
    page: join(here, "src/page.js"),
    "draw-worker": join(here, "src/draw-worker.js"),
    "class-worker": join(here, "src/class/class-worker.js"),
    "check-worker": join(here, "src/check-worker.js"),
    "service-worker": join(here, "src/service-worker.js"),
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
// The page's texts as its script has them, loaded here to be written into the page.
const textsModule = await build({
  ...options,
  stdin: {
    contents: 'export * from "./texts.js"; export * from "./translate.js";',
    resolveDir: join(here, "src"),
  },
  format: "esm",
  minify: true,
  write: false,
});
const pageTexts = await import(
  `data:text/javascript;base64,${Buffer.from(textsModule.outputFiles[0].text).toString("base64")}`
);
const page = readFileSync(join(here, "static/index.html"), "utf8");
const html = writeTexts(page, pageTexts, FIRST_LANGUAGE);
const tag = '<script src="start-drawing.js"></script>';
if (!html.includes(tag)) throw new Error(`index.html has no ${tag}`);
const script = starting.outputFiles[0].text.trim();
if (script.includes("</script")) throw new Error("the starting script would end its own tag");
writeFileSync(join(out, "index.html"), html.replace(tag, () => `<script>${script}</script>`));
await writeOfflineCopy(out);
