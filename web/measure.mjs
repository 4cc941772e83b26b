// Measures the built page in chromium: the weight of every file the page loads, the service
// worker's included (gzip -9); the time from opening the page to the first picture of an
// example, from the server and from the page's offline copy; the walk's run time in the page
// against the native renderer's and node's; the check's delay after a keystroke on a 1,000-line
// program (median of nine); the page's longest pauses on a multi-megabyte program; and with the
// built-in house open, the time from a run's end to its verdict (of the house, and of wrong
// attempts, each with its diagnosis), the size of a house's task link made in the page, the
// class view's time for a class of thirty, chosen as files and dropped as a Moodle ZIP, and the
// time of each of its downloads.
// Usage: node web/measure.mjs [weight] [first] [offline] [walk] [check] [pause] [task] [class]
//   [class-zip] [downloads]
// (all when none is named; with TURTLEDRAW_WEB, TURTLE_RENDER and MAKE_PROGRAM set, as bench/run-web sets them)
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import {
  bigProgram,
  drawAndWait,
  dropFile,
  example,
  openFile,
  openPage,
  pageFolder,
  repository,
  setProgram,
  startBrowser,
  turtleRender,
} from "./tests/support.mjs";
import { cpSync, existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { zipBytes } from "./tests/zip-bytes.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const wanted = process.argv.slice(2);
const measuring = (part) => wanted.length === 0 || wanted.includes(part);
const session = await startBrowser();

// The weight of what the page loads.
if (measuring("weight")) {
let total = 0;
for (const name of readdirSync(pageFolder()).sort()) {
  const size = gzipSync(readFileSync(join(pageFolder(), name)), { level: 9 }).length;
  total += size;
  console.log(`  ${name}: ${(size / 1024).toFixed(1)} KB gzip -9`);
}
console.log(`page weight: ${(total / 1024).toFixed(1)} KB gzip -9 in all`);
}

// Presses Vykreslit from the page's own script the moment the page is set up, and logs when
// the picture is shown: "first picture READY SHOWN", in the page's milliseconds.
const pressedAtReady = () => {
  let set = null;
  Object.defineProperty(window, "turtledraw", {
    configurable: true,
    get: () => set,
    set: (value) => {
      set = value;
      const ready = performance.now();
      document.getElementById("draw").click();
      const shown = () => set.lastPictureShown > ready && document.body.dataset.state === "idle";
      const wait = () => {
        if (shown()) console.log(`first picture ${ready} ${set.lastPictureShown}`);
        else setTimeout(wait, 10);
      };
      wait();
    },
  });
};

// The first picture: from the start of the page's loading to the example's picture shown,
// with "Vykreslit" pressed by the page's own script the moment the page is set up, and the
// picture awaited there too: the test driver neither waits for the load event nor polls the
// page (its polling script would take the page's thread while the page sets up). Ten openings,
// each in a fresh browser context (nothing cached). Also when the driver presses, as a user's
// click arrives later, for comparison.
if (measuring("first")) {
  const seconds = (times) => {
    const over = times.filter((t) => t > 1000).length;
    const middle = Math.round(median(times));
    return `${times.map(Math.round).join(", ")} ms (median ${middle}, over 1 s: ${over} of ${times.length})`;
  };
  // The first opening after the browser starts also waits for the browser's own start-up (its
  // caches, its network service): it is made once first and not counted.
  const times = [];
  const ready = [];
  for (let i = -1; i < 10; ++i) {
    const context = await session.browser.newContext({ locale: "cs-CZ" });
    const page = await context.newPage();
    await page.addInitScript(pressedAtReady);
    const picture = new Promise((resolve) =>
      page.on("console", (message) => {
        const words = message.text().split(" ");
        if (words[0] === "first" && words[1] === "picture") resolve(words.slice(2).map(Number));
      }),
    );
    await page.goto(session.url, { waitUntil: "commit" });
    const [readyAt, shown] = await picture;
    await context.close();
    if (i < 0) continue;
    times.push(shown);
    ready.push(readyAt);
  }
  console.log(
    `first picture of soubor, pressed by the page when set up: ${seconds(times)} after the page ` +
      `began loading; set up at ${Math.round(median(ready))} ms (median)`,
  );
  const pressed = [];
  for (let i = -1; i < 3; ++i) {
    const context = await session.browser.newContext({ locale: "cs-CZ" });
    const page = await context.newPage();
    await page.goto(session.url);
    await page.waitForFunction(() => window.turtledraw?.ready);
    await page.click("#draw");
    await page.waitForFunction(() => window.turtledraw.lastPictureShown > 0 && document.body.dataset.state === "idle");
    const shown = await page.evaluate(() => window.turtledraw.lastPictureShown);
    await context.close();
    if (i >= 0) pressed.push(shown);
  }
  console.log(`first picture of soubor, pressed by the test driver: ${pressed.map(Math.round).join(", ")} ms`);
}

// The walk in chromium, natively and under node (the WebAssembly turtle-render of the wasm
// preset, when it is built), alternately, five times each. The page's time is the worker's, from
// the program's bytes in hand to the run's end; the others are whole processes.
if (measuring("walk")) {
  const walk = bigProgram("walk");
  const folder = mkdtempSync(join(tmpdir(), "turtledraw-measure-"));
  writeFileSync(join(folder, "walk.txt"), walk);
  const wasmRender = join(repository, "build/wasm/cli/turtle-render.js");
  const { page } = await openPage(session);
  await openFile(page, walk, "walk.txt");
  const timed = (command, args) => {
    const started = performance.now();
    execFileSync(command, args);
    return performance.now() - started;
  };
  const times = { chromium: [], native: [], node: [] };
  for (let i = 0; i < 5; ++i) {
    await page.click("#clear");
    await drawAndWait(page, 120_000);
    times.chromium.push(Number((await page.textContent("#status")).match(/\d+/)[0]));
    times.native.push(timed(turtleRender(), ["-o", join(folder, "walk.bmp"), join(folder, "walk.txt")]));
    if (existsSync(wasmRender)) {
      const args = ["--no-experimental-fetch", wasmRender, "-o", join(folder, "node.bmp"), join(folder, "walk.txt")];
      times.node.push(timed(process.execPath, args));
    }
  }
  rmSync(folder, { recursive: true, force: true });
  const list = (values) => values.map(Math.round).join(", ");
  for (const [where, values] of Object.entries(times)) {
    if (values.length) console.log(`walk, ${where}: ${list(values)} ms, median ${Math.round(median(values))}`);
  }
  const native = median(times.native);
  const ratio = (values) => (median(values) / native).toFixed(1);
  console.log(
    `walk: chromium ${ratio(times.chromium)} × native` +
      (times.node.length ? `, node ${ratio(times.node)} × native` : ", node not measured (build the wasm preset's turtle-render)"),
  );
}

// The check's delay: from a keystroke at the end of a 1,000-line program to its findings shown.
if (measuring("check")) {
  const lines = example("soubor").toString().trimEnd().split("\n");
  const program = Array.from({ length: 1000 }, (_, i) => lines[i % lines.length]).join("\n") + "\n";
  const { page } = await openPage(session);
  await setProgram(page, program);
  await page.waitForSelector("#findings[data-state=checked]");
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  const delays = [];
  for (let i = 0; i < 9; ++i) {
    // Set up before the key is pressed, so that neither the key nor the findings are missed.
    await page.evaluate(() => {
      window.checkDelay = new Promise((resolve) => {
        let pressed = 0;
        addEventListener("keydown", () => (pressed = performance.now()), { capture: true, once: true });
        const list = document.getElementById("findings");
        const observer = new MutationObserver(() => {
          if (pressed && list.dataset.state === "checked") {
            observer.disconnect();
            resolve(performance.now() - pressed);
          }
        });
        observer.observe(list, { attributes: true });
      });
    });
    await page.keyboard.type(i % 2 ? "x" : " ");
    delays.push(await page.evaluate(() => window.checkDelay));
    console.log(`  keystroke ${i + 1}: ${Math.round(delays.at(-1))} ms`);
  }
  console.log(`check after a keystroke, 1,000 lines: median ${Math.round(median(delays))} ms (${delays.map(Math.round).join(", ")})`);
}

// The page's longest pause, from PerformanceObserver's long tasks (those over 50 ms), on a
// program of several megabytes: a keystroke and the check it starts, then Vykreslit pressed and
// the run's start, each measured until its findings or its end.
if (measuring("pause")) {
  const program = bigProgram("walk").subarray(0, 3_000_000);
  const { page } = await openPage(session);
  await openFile(page, program, "big.txt");
  await page.waitForSelector("#findings[data-state=checked]", { timeout: 120_000 });
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasks.push(Math.round(entry.duration));
    }).observe({ type: "longtask" });
  });
  const pauses = async (what, act, done) => {
    await page.evaluate(() => (window.longTasks = []));
    await act();
    await done();
    const tasks = await page.evaluate(() => window.longTasks);
    console.log(`pause, ${what}: longest ${tasks.length ? Math.max(...tasks) : "none over 50"} ms (${tasks.length} over 50 ms)`);
  };
  await page.click(".cm-content");
  await page.keyboard.press("Control+End");
  for (let i = 0; i < 3; ++i) {
    await pauses(
      `keystroke ${i + 1} and its check`,
      () => page.keyboard.type(" "),
      () => page.waitForSelector("#findings[data-state=checked]", { timeout: 120_000 }),
    );
  }
  await pauses(
    "Vykreslit pressed, until its run ends",
    () => page.click("#draw"),
    () => page.waitForSelector("body[data-state=idle]", { timeout: 120_000 }),
  );
}

// The verdict's delay: from a run's end reaching the page to its verdict shown, with the built-in
// house open, for the house's own program and a wrong one in turn (median of ten). Then the
// teacher's task link for the house, made in the page as a teacher makes it.
if (measuring("task")) {
  const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
  const house = tasks.find((task) => task.id === "house");
  const program = readFileSync(join(repository, "tasks", house.program), "utf8");
  const { page } = await openPage(session);
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("#task:not([hidden])");
  // The house itself, and attempts whose verdicts are diagnoses of their own kinds: the
  // diagnosis of a mirrored or shifted one draws the changed program again to confirm it.
  const attempts = [
    ["the house", program],
    ["the house begun", "p(2) f(100) ri(90) f(100)"],
    ["the house mirrored", program.replace(/ri\(/g, "l(")],
    ["the house shifted", `ri(90) f(20) l(90)\n${program}`],
  ];
  for (const [name, attempt] of attempts) {
    const delays = [];
    let kind = "";
    for (let i = 0; i < 7; ++i) {
      await page.click("#clear");
      await setProgram(page, attempt);
      await drawAndWait(page);
      await page.waitForSelector("#verdict:not([hidden])");
      delays.push(
        await page.evaluate(() => window.turtledraw.lastVerdictShown - window.turtledraw.lastRunEnded),
      );
      kind = await page.$eval("#verdict", (verdict) => verdict.dataset.kind ?? "matches");
    }
    const list = delays.map((delay) => delay.toFixed(1)).join(", ");
    const middle = median(delays).toFixed(1);
    console.log(`verdict after a run's end, ${name} (${kind}): median ${middle} ms (${list})`);
  }

  await setProgram(page, program);
  await page.click("#make-task");
  await page.fill("#task-maker-title", house.title.cs);
  await page.fill("#task-maker-instruction", house.instruction.cs);
  await page.click("#task-maker-make");
  await page.waitForSelector("#task-link", { state: "visible" });
  const link = await page.inputValue("#task-link");
  const fragment = link.slice(link.indexOf("#"));
  console.log(`task link of the house: ${fragment.length} bytes after the page's address`);
}

// The class view's time for a class: thirty pupils' programs (bench/pupils/, mistakes of every
// kind) chosen at once against the built-in house, from the choice to the last verdict shown,
// each program drawn, judged and checked (median of three).
if (measuring("class")) {
  const folder = join(repository, "bench/pupils");
  const files = readdirSync(folder).sort().slice(0, 30).map((name) => join(folder, name));
  const { page } = await openPage(session);
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("#task:not([hidden])");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  const times = [];
  for (let i = 0; i < 3; ++i) {
    // From before the choice to the status's next "Hotovo", which follows the last verdict.
    const elapsed = page.evaluate(
      () =>
        new Promise((resolve) => {
          const started = performance.now();
          const status = document.getElementById("class-status");
          const observer = new MutationObserver(() => {
            if (!status.textContent.startsWith("Hotovo")) return;
            observer.disconnect();
            resolve(performance.now() - started);
          });
          observer.observe(status, { childList: true, characterData: true, subtree: true });
        }),
    );
    await page.setInputFiles("#class-files-input", files);
    times.push(await elapsed);
  }
  const list = times.map((time) => time.toFixed(0)).join(", ");
  const took = median(times).toFixed(0);
  console.log(`class view, ${files.length} programs against the house: median ${took} ms (${list})`);
}

// The same thirty pupils' programs in a ZIP as Moodle downloads it, a folder per pupil.
function moodleClass() {
  const folder = join(repository, "bench/pupils");
  const entries = readdirSync(folder)
    .sort()
    .slice(0, 30)
    .map((name, index) => ({
      name: `Žák ${index + 1}_${1000 + index}_assignsubmission_file_/${name}`,
      data: readFileSync(join(folder, name)),
    }));
  return { zip: zipBytes(entries), numbers: entries.map((_, index) => String(1000 + index)) };
}

// The class view open over the house.
async function classViewOverHouse() {
  const { page } = await openPage(session);
  await page.selectOption("#tasks", "house");
  await page.waitForSelector("#task:not([hidden])");
  await page.click("#class-open");
  await page.waitForSelector("#class-view[open]");
  return page;
}

// The class view's time for the thirty pupils' ZIP dropped onto the view: from the drop to the
// last card (median of three).
if (measuring("class-zip")) {
  const { zip, numbers } = moodleClass();
  const page = await classViewOverHouse();
  const times = [];
  for (let i = 0; i < 3; ++i) {
    // The drop's time is taken in the page as it happens; the last card comes with "Hotovo".
    const elapsed = page.evaluate(
      () =>
        new Promise((resolve) => {
          const view = document.getElementById("class-view");
          const status = document.getElementById("class-status");
          let started = 0;
          view.addEventListener("drop", () => (started = performance.now()), { once: true });
          const observer = new MutationObserver(() => {
            if (!started || !status.textContent.startsWith("Hotovo")) return;
            observer.disconnect();
            resolve(performance.now() - started);
          });
          observer.observe(status, { childList: true, characterData: true, subtree: true });
        }),
    );
    await dropFile(page, "#class-view", zip, "7A-Domecek-4242.zip");
    times.push(await elapsed);
  }
  const list = times.map((time) => time.toFixed(0)).join(", ");
  const took = median(times).toFixed(0);
  console.log(`class view, a ZIP of ${numbers.length} pupils dropped: median ${took} ms (${list})`);
}

// The class view's downloads for the thirty pupils' ZIP judged against the house, each from the
// click to the file handed to the browser (median of three): the results table, Moodle's
// worksheet of thirty rows filled in, and the feedback ZIP with thirty pictures and pages.
if (measuring("downloads")) {
  const { zip, numbers } = moodleClass();
  const page = await classViewOverHouse();
  await dropFile(page, "#class-view", zip, "7A-Domecek-4242.zip");
  await page.waitForSelector("#class-results:not([disabled])", { timeout: 120_000 });
  // Each pupil of the ZIP a participant with a row of the worksheet.
  const sheet = join(mkdtempSync(join(tmpdir(), "turtledraw-measure-")), "grades.csv");
  const rows = numbers.map((number) => `"Participant ${number}",Pupil,,Submitted,,10.00,Yes,-,,-,`);
  const header =
    "Identifier,Full name,Email address,Status,Grade,Maximum Grade,Grade can be changed," +
    "Last modified (submission),Online text,Last modified (grade),Feedback comments";
  writeFileSync(sheet, [header, ...rows, ""].join("\n"));
  await page.click("#class-moodle");
  // The worksheet last: its file is handed over with no click, and chromium takes a download
  // after one with no click only once the user allows several.
  const downloads = {
    "results table": () => page.click("#class-results"),
    "feedback ZIP": () => page.click("#class-feedback"),
    "Moodle's worksheet": () => page.setInputFiles("#class-moodle-input", sheet),
  };
  for (const [what, start] of Object.entries(downloads)) {
    const times = [];
    for (let i = 0; i < 3; ++i) {
      const started = Date.now();
      await Promise.all([page.waitForEvent("download"), start()]);
      times.push(Date.now() - started);
    }
    console.log(`class view's ${what} of ${numbers.length} pupils: median ${median(times)} ms`);
  }
  rmSync(join(sheet, ".."), { recursive: true, force: true });
}

// The first picture with the page served from its offline copy: after one visit, the server is
// stopped, and the page is opened again in the same browser profile, five times (measured as
// "first" is).
if (measuring("offline")) {
  const copy = mkdtempSync(join(tmpdir(), "turtledraw-measure-"));
  cpSync(pageFolder(), copy, { recursive: true });
  const offline = await startBrowser({ folder: copy });
  const { page, context } = await openPage(offline);
  await page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => worker.addEventListener("statechange", resolve));
    }
  });
  await page.close();
  await offline.stopServer();
  await context.addInitScript(pressedAtReady);
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const opened = await context.newPage();
    const picture = new Promise((resolve) =>
      opened.on("console", (message) => {
        const words = message.text().split(" ");
        if (words[0] === "first" && words[1] === "picture") resolve(Number(words[3]));
      }),
    );
    await opened.goto(offline.url, { waitUntil: "commit" });
    times.push(await picture);
    await opened.close();
  }
  await offline.close();
  rmSync(copy, { recursive: true, force: true });
  console.log(
    `first picture of soubor from the offline copy, server stopped: ${times.map(Math.round).join(", ")} ms (median ${Math.round(median(times))})`,
  );
}

await session.close();
