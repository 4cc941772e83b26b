// Tasks in the page: each built-in task judged as turtle-render --compare judges it, with the
// part of the picture where most of the difference is and a diagnosis where it differs; the tick kept over a reload; the target's
// switch; no verdict of a program that has changed since; the teacher's task link and file read
// back by turtle-render, and a task file of turtle-render's opened in the page; a task link that
// leaves the pupil's program as it is; the drawing worker's judging of a program drawn alone,
// which the class view uses.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { inflateRawSync } from "node:zlib";
import {
  bmpToRgba,
  drawAndWait,
  editorText,
  keepNow,
  openFile,
  openPage,
  pageFolder,
  repository,
  setMoveLimit,
  setProgram,
  startBrowser,
  turtleRender,
} from "./support.mjs";

const { tasks } = JSON.parse(readFileSync(join(repository, "tasks/tasks.json"), "utf8"));
const reference = (id) =>
  readFileSync(join(repository, "tasks", tasks.find((task) => task.id === id).program), "utf8");

const folder = mkdtempSync(join(tmpdir(), "turtledraw-tasks-"));
let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
});

let files = 0;
function writeTemporary(text, extension = "txt") {
  const path = join(folder, `file${++files}.${extension}`);
  writeFileSync(path, text);
  return path;
}

// turtle-render's verdict on each program against a task file: matches, missing, extra, and
// the cell of a 3 × 3 split with most of the difference in its difference picture (-1: none).
function nativeVerdicts(taskPath, programs) {
  return programs.map((program) => {
    const source = writeTemporary(program);
    const picture = join(folder, `difference${files}.bmp`);
    let output;
    try {
      output = execFileSync(turtleRender(), [
        "--compare",
        taskPath,
        "--diagnostics-format=json",
        "-o",
        picture,
        source,
      ]);
    } catch (error) {
      output = error.stdout; // a difference makes the status 1
    }
    const [{ matches, missing, extra }] = JSON.parse(output).sources;
    return { matches, missing, extra, cell: cellOfMost(bmpToRgba(readFileSync(picture))) };
  });
}

// The difference picture's blue (missing) and orange (extra) pixels counted by ninths.
function cellOfMost(rgba) {
  const size = Math.sqrt(rgba.length / 4);
  const counts = new Array(9).fill(0);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const at = (y * size + x) * 4;
      const colour = (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
      if (colour !== 0x0072b2 && colour !== 0xe69f00) continue;
      ++counts[Math.min(2, Math.floor((y * 3) / size)) * 3 + Math.min(2, Math.floor((x * 3) / size))];
    }
  }
  const most = Math.max(...counts);
  return most === 0 ? -1 : counts.indexOf(most);
}

const verdictText = (page) => page.textContent("#verdict");

// Draws the program from a cleared picture and waits for the verdict; resolves with what the
// page shows of it.
async function judged(page, program) {
  await page.click("#clear");
  await setProgram(page, program);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  return page.$eval("#verdict", (verdict) => ({
    text: verdict.textContent,
    verdict: verdict.dataset.verdict,
    missing: Number(verdict.dataset.missing),
    extra: Number(verdict.dataset.extra),
    cell: Number(verdict.dataset.cell),
  }));
}

function assertSameVerdict(page, native, what) {
  assert.equal(page.missing, native.missing, `${what}: missing`);
  assert.equal(page.extra, native.extra, `${what}: extra`);
  if (native.matches) {
    assert.equal(page.text, "Hotovo, obrázek sedí!", what);
  } else {
    // What is wrong is told by the diagnosis (diagnosis.test.mjs).
    assert.equal(page.verdict, "diagnosis", what);
    assert.equal(page.cell, native.cell, `${what}: the part with most of the difference`);
  }
}

async function openBuiltIn(page, id) {
  await page.selectOption("#tasks", id);
  const title = `Úloha: ${tasks.find((task) => task.id === id).title.cs}`;
  await page.waitForFunction(
    (title) => document.getElementById("task-title").textContent === title,
    title,
  );
}

// Wrong programs: too short a line, the figure moved, a line that the task does not have.
const WRONG = [
  "p(2) f(60)",
  "p(2) l(90) f(150)",
  "p(2) ri(45) f(200) ri(90) f(120)",
];

test("each built-in task: its reference matches, and wrong programs get turtle-render's verdict and where", async () => {
  const { page, errors } = await openPage(session);
  for (const task of tasks) {
    const file = await page.evaluate((id) => window.turtledraw.builtInTask(id), task.id);
    const taskPath = writeTemporary(file, "task");
    await openBuiltIn(page, task.id);
    assert.equal(await page.textContent("#task-title"), `Úloha: ${task.title.cs}`);
    assert.equal(await page.textContent("#task-instruction"), task.instruction.cs);
    const programs = [reference(task.id), ...WRONG];
    const native = nativeVerdicts(taskPath, programs);
    assert.equal(native[0].matches, true, `${task.id}: the reference matches turtle-render's`);
    for (const [index, program] of programs.entries()) {
      assertSameVerdict(await judged(page, program), native[index], `${task.id}, ${program}`);
    }
  }
  assert.deepEqual(errors, []);
});

test("the built page holds the task files but none of the reference programs", async () => {
  const built = readdirSync(pageFolder()).map((name) => readFileSync(join(pageFolder(), name)));
  for (const task of tasks) {
    const program = reference(task.id).trim();
    for (const file of built) {
      assert.equal(file.includes(program), false, `${task.program} is in the page`);
    }
  }
  const { page } = await openPage(session);
  const titles = await page.$$eval("#tasks > option", (options) =>
    options.slice(1).map((option) => option.textContent),
  );
  assert.deepEqual(titles, tasks.map((task) => task.title.cs));
});

test("a solved task keeps its tick and stays open over a reload; Zavřít úlohu closes it", async () => {
  const { page } = await openPage(session);
  await openBuiltIn(page, "square");
  const optionText = () => page.textContent('#tasks option[value="square"]');
  assert.equal(await optionText(), "Čtverec");
  assert.equal((await judged(page, "p(1) f(50)")).verdict, "diagnosis");
  assert.equal(await optionText(), "Čtverec", "no tick before it is solved");
  assert.equal((await judged(page, reference("square"))).text, "Hotovo, obrázek sedí!");
  assert.equal(await optionText(), "Čtverec ✓");

  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await optionText(), "Čtverec ✓");
  assert.equal(await page.textContent('#tasks option[value="line"]'), "Čára");
  assert.equal(await page.textContent("#task-title"), "Úloha: Čtverec");
  assert.equal((await judged(page, reference("square"))).text, "Hotovo, obrázek sedí!");

  await page.click("#close-task");
  assert.equal(await page.isVisible("#task"), false);
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await page.isVisible("#task"), false);
  assert.equal(await optionText(), "Čtverec ✓");
});

// How many of the target's pixels are drawn (not transparent).
const targetInk = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById("target");
    const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    let inked = 0;
    for (let i = 3; i < data.length; i += 4) inked += data[i] > 0;
    return inked;
  });

test("the target shows faintly behind the picture until its switch hides it", async () => {
  const { page } = await openPage(session);
  await openBuiltIn(page, "line");
  assert.ok((await targetInk(page)) > 100, "the line's target is drawn");
  assert.equal(await page.isVisible("#target"), true);
  await page.click("#show-target");
  assert.equal(await page.isVisible("#target"), false);
  await page.click("#show-target");
  assert.equal(await page.isVisible("#target"), true);
  await page.click("#close-task");
  assert.equal(await targetInk(page), 0);
});

test("a verdict goes with an edit, and a picture not drawn from Clear or with another move limit gets none", async () => {
  const { page } = await openPage(session);
  await openBuiltIn(page, "line");
  await judged(page, "p(1) f(50)");
  assert.equal(await page.isVisible("#difference"), true, "the difference is drawn");
  await page.click(".cm-content");
  await page.keyboard.press("End");
  await page.keyboard.type(" ");
  assert.equal(await page.isVisible("#verdict"), false, "no verdict of the program as it was");
  assert.equal(await page.isVisible("#difference"), false);

  // Drawn over the picture of the run before.
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  assert.equal(
    await verdictText(page),
    "Stiskni Vymazat a pak znovu Vykreslit. Potom ti řeknu, jestli obrázek sedí.",
  );
  await page.click("#clear");
  assert.equal(await page.isVisible("#verdict"), false);
  await setMoveLimit(page, 10);
  await drawAndWait(page);
  await page.waitForSelector("#verdict:not([hidden])");
  assert.match(await verdictText(page), /s počtem tahů 1000000\./);
});

// Holds the page's requests for a judgement while window.holdJudgements is set, for
// window.releaseJudgements() to send, and counts the judgements answered.
function judgementsHeld() {
  const post = Worker.prototype.postMessage;
  const held = [];
  window.judgementsAnswered = 0;
  window.releaseJudgements = () => held.splice(0).forEach((send) => send());
  window.heldJudgements = () => held.length;
  Worker.prototype.postMessage = function (message, ...rest) {
    if (!this.judgementsCounted) {
      this.judgementsCounted = true;
      this.addEventListener("message", ({ data }) => {
        if (data.type === "judge") ++window.judgementsAnswered;
      });
    }
    if (message?.type === "judge" && window.holdJudgements) {
      held.push(() => post.call(this, message, ...rest));
      return;
    }
    post.call(this, message, ...rest);
  };
}

test("a judgement that comes after an edit is not shown, nor does it tick the task", async () => {
  const { page, errors } = await openPage(session, { init: judgementsHeld });
  await openBuiltIn(page, "line");
  await page.evaluate(() => (window.holdJudgements = true));
  await page.click("#clear");
  await setProgram(page, reference("line"));
  await drawAndWait(page);
  await page.waitForFunction(() => window.heldJudgements() === 1);
  await page.click(".cm-content");
  await page.keyboard.press("End");
  await page.keyboard.type(" ");
  await page.evaluate(() => {
    window.holdJudgements = false;
    window.releaseJudgements();
  });
  await page.waitForFunction(() => window.judgementsAnswered === 1);
  // The page takes the answer in the task that the message's event starts.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
  assert.equal(await page.isVisible("#verdict"), false, "no verdict of the program as it was");
  assert.equal(await page.isVisible("#difference"), false);
  const lineOption = () => page.textContent("#tasks option[value=line]");
  assert.ok(!(await lineOption()).endsWith("✓"), "no tick from a judgement of another text");

  assert.equal((await judged(page, reference("line"))).text, "Hotovo, obrázek sedí!");
  assert.ok((await lineOption()).endsWith("✓"));
  assert.deepEqual(errors, []);
});

test("after Stop, the drawing worker that takes over still judges against the open task", async () => {
  const { page, errors } = await openPage(session);
  await openBuiltIn(page, "square");
  await page.selectOption("#speed", "20");
  await setProgram(page, reference("square"));
  await page.click("#draw");
  await page.waitForSelector("body[data-state=running]");
  await page.click("#stop");
  await page.waitForSelector("body[data-state=idle]");
  assert.equal(await page.isVisible("#verdict"), false, "no verdict of a stopped run");
  await page.selectOption("#speed", "0");
  assert.equal((await judged(page, reference("square"))).text, "Hotovo, obrázek sedí!");
  assert.equal((await judged(page, "p(2) f(100)")).verdict, "diagnosis");
  assert.deepEqual(errors, []);
});

test("the drawing worker judges a program drawn alone as turtle-render does, its picture left as it was", async () => {
  const { page, errors } = await openPage(session);
  const file = await page.evaluate(() => window.turtledraw.builtInTask("house"));
  const programs = [reference("house"), ...WRONG];
  const native = nativeVerdicts(writeTemporary(file, "task"), programs);
  const answers = await page.evaluate(
    async ({ file, programs }) => {
      const worker = new Worker("draw-worker.js");
      worker.postMessage({ type: "engine", module: null });
      const ask = (message) =>
        new Promise((resolve) => {
          worker.onmessage = ({ data }) => resolve(data);
          worker.postMessage(message);
        });
      const encode = (text) => new TextEncoder().encode(text);
      const base64 = (bytes) => {
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return btoa(text);
      };
      await ask({ type: "task", id: 1, bytes: encode(file), name: "house.task" });
      const judged = [];
      for (const [index, program] of programs.entries()) {
        const source = encode(program);
        const answer = await ask({ type: "judge-program", id: 2 + index, source });
        const { matches, missing, extra, cell, diagnosis, picture } = answer;
        judged.push({ matches, missing, extra, cell, diagnosis, picture: base64(picture) });
      }
      // The worker's own picture is still white: nothing of the programs was drawn on it.
      const own = await ask({ type: "judge", id: 99 });
      worker.terminate();
      return {
        judged,
        own: { missing: own.missing, extra: own.extra, diagnosis: own.diagnosis },
      };
    },
    { file, programs },
  );
  for (const [index, answer] of answers.judged.entries()) {
    const { picture, diagnosis, ...verdict } = answer;
    assert.deepEqual(verdict, native[index], programs[index]);
    // A picture that differs is diagnosed from the run that drew it; one that matches is not.
    assert.equal(diagnosis === null, verdict.matches, programs[index]);
    if (diagnosis) assert.ok(diagnosis.message.cs && diagnosis.message.en, programs[index]);
    const drawn = Buffer.from(picture, "base64");
    assert.equal(cellOfMost(drawn), native[index].cell, "the difference drawn on the picture");
  }
  assert.equal(answers.own.extra, 0, "the worker's picture has no ink");
  assert.equal(answers.own.diagnosis, null, "no run drew the worker's picture");
  assert.ok(answers.own.missing > 0);
  assert.deepEqual(errors, []);
});

// The teacher's dialog: the task made from the editor's program; resolves with the link (or
// null when none is offered) and the downloaded file's text.
async function makeTask(page, { program, title, instruction, colour = false }) {
  await setProgram(page, program);
  await page.click("#make-task");
  await page.fill("#task-maker-title", title);
  await page.fill("#task-maker-instruction", instruction);
  if (colour) await page.check("#task-maker-colour");
  await page.click("#task-maker-make");
  await page.waitForSelector("#task-download:not([hidden])", { timeout: 60_000 });
  const link = (await page.isVisible("#task-link")) ? await page.inputValue("#task-link") : null;
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.click("#task-download"),
  ]);
  const text = readFileSync(await download.path(), "utf8");
  await page.click("#task-maker-close");
  return { link, text, name: download.suggestedFilename() };
}

const taskOfLink = (link) => {
  const match = /#t1\.([A-Za-z0-9_-]+)$/.exec(link);
  assert.ok(match, `a task link: ${link.slice(0, 80)}`);
  return inflateRawSync(Buffer.from(match[1], "base64url")).toString("utf8");
};

test("a task made in the page: turtle-render reads its link and its file and judges as the page", async () => {
  const { page, errors } = await openPage(session);
  const house = reference("house");
  const made = await makeTask(page, {
    program: house,
    title: "Dům s plotem",
    instruction: "Nakresli dům.",
  });
  assert.equal(made.name, "Dům s plotem.task");
  // The same file as turtle-render --make-task writes for the same program and texts.
  const native = writeTemporary("", "task");
  execFileSync(turtleRender(), [
    "--make-task",
    ...["--title-cs", "Dům s plotem", "--title-en", "Dům s plotem"],
    ...["--instruction-cs", "Nakresli dům.", "--instruction-en", "Nakresli dům."],
    "-o",
    native,
    writeTemporary(house),
  ]);
  assert.equal(made.text, readFileSync(native, "utf8"));
  assert.deepEqual(JSON.parse(taskOfLink(made.link)), JSON.parse(made.text));
  assert.equal(made.text.includes("ri(30)"), false, "the program is not in the task");

  const programs = [house, ...WRONG, house.replace("ri(30)", "ri(35)")];
  const fromFile = nativeVerdicts(writeTemporary(made.text, "task"), programs);
  const fromLink = nativeVerdicts(writeTemporary(taskOfLink(made.link), "task"), programs);
  assert.deepEqual(fromLink, fromFile);

  // Opened from its link in a pupil's page.
  const pupil = await openPage(session, { hash: made.link.slice(made.link.indexOf("#")) });
  await pupil.page.waitForSelector("#task:not([hidden])");
  assert.equal(await pupil.page.textContent("#task-title"), "Úloha: Dům s plotem");
  for (const [index, program] of programs.entries()) {
    assertSameVerdict(await judged(pupil.page, program), fromFile[index], program);
  }
  // And from its file.
  const other = await openPage(session);
  await openFile(other.page, Buffer.from(made.text), made.name);
  await other.page.waitForSelector("#task:not([hidden])");
  assertSameVerdict(await judged(other.page, programs[1]), fromFile[1], "from the file");
  assert.deepEqual([...errors, ...pupil.errors, ...other.errors], []);
});

test("the house's task link is about a kilobyte; a task over 64 KB is offered as a file only", async () => {
  const { page } = await openPage(session);
  const house = await makeTask(page, { program: reference("house"), title: "Dům", instruction: "" });
  const fragment = house.link.slice(house.link.indexOf("#"));
  assert.ok(fragment.length < 1500, `the house's link: ${fragment.length} bytes`);

  // Thousands of short strokes, each of its own colour, where colour counts.
  let seed = 7;
  const next = (range) => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 16) % range;
  };
  const lines = ["p(1)"];
  for (let i = 0; i < 8000; ++i) {
    lines.push(`c(${next(256)},${next(256)},${next(256)}) f(${5 + next(55)}) ri(${1 + next(358)})`);
  }
  const big = await makeTask(page, {
    program: lines.join("\n"),
    title: "Velká",
    instruction: "",
    colour: true,
  });
  assert.equal(big.link, null, "no link offered");
  assert.match(await page.textContent("#task-maker-status"), /Stáhni ji jako soubor/);
  assert.ok(big.text.length > 64 * 1024);
  assert.equal(JSON.parse(big.text).colour_counts, true);
});

test("a task file of turtle-render --make-task opens in the page, in either language", async () => {
  const task = writeTemporary("", "task");
  execFileSync(turtleRender(), [
    "--make-task",
    ...["--title-cs", "Dvě čáry", "--title-en", "Two lines"],
    ...["--instruction-cs", "Nakresli dvě čáry.", "--instruction-en", "Draw two lines."],
    "-m",
    "5000",
    "-o",
    task,
    writeTemporary("p(2) f(150) ri(90) p(0) f(40) p(2) f(100)"),
  ]);
  const { page, errors } = await openPage(session);
  await openFile(page, readFileSync(task), "dve-cary.task");
  await page.waitForSelector("#task:not([hidden])");
  assert.equal(await page.textContent("#task-title"), "Úloha: Dvě čáry");
  assert.equal(await page.inputValue("#move-limit"), "5000");
  const programs = ["p(2) f(150) ri(90) p(0) f(40) p(2) f(100)", "p(2) f(150) ri(90) f(140)"];
  const native = nativeVerdicts(task, programs);
  assertSameVerdict(await judged(page, programs[0]), native[0], "the task's own program");
  assertSameVerdict(await judged(page, programs[1]), native[1], "without the pen lifted");
  const diagnosis = () => page.textContent("#verdict .verdict-message");
  const czech = await diagnosis();

  await page.selectOption("#language", "en");
  assert.equal(await page.textContent("#task-title"), "Task: Two lines");
  assert.equal(await page.textContent("#task-instruction"), "Draw two lines.");
  const english = await diagnosis();
  assert.notEqual(english, czech);
  assert.match(english, /^[\x20-\x7e]+$/, "the diagnosis in English words");
  assert.deepEqual(errors, []);
});

test("a task link is read once and leaves the pupil's kept program as it is", async () => {
  const { page } = await openPage(session);
  const { link } = await makeTask(page, { program: reference("line"), title: "Čára", instruction: "" });
  const fragment = link.slice(link.indexOf("#"));
  await setProgram(page, "p(1) f(10) // můj program");
  await keepNow(page);
  await page.goto(`${session.url}${fragment}`);
  await page.waitForFunction(() => window.turtledraw?.ready);
  await page.waitForSelector("#task:not([hidden])");
  assert.equal(await editorText(page), "p(1) f(10) // můj program");
  assert.equal(await page.isVisible("#link-question"), false);
  assert.equal(await page.evaluate(() => location.hash), "");
  await page.reload();
  await page.waitForFunction(() => window.turtledraw?.ready);
  assert.equal(await editorText(page), "p(1) f(10) // můj program");
  assert.equal(await page.textContent("#task-title"), "Úloha: Čára");
});

test("a damaged task link or task file says so and opens nothing", async () => {
  const cases = [
    { hash: "#t1.AAAA", text: "Odkaz na úlohu je poškozený nebo z novější verze." },
    { hash: "#t2.abc", text: "Odkaz na úlohu je poškozený nebo z novější verze." },
  ];
  for (const { hash, text } of cases) {
    const { page } = await openPage(session, { hash });
    assert.ok((await page.textContent("#status")).startsWith(text), hash);
    assert.equal(await page.isVisible("#task"), false);
  }
  const { page } = await openPage(session);
  const damaged = JSON.stringify({ format: "turtledraw-task", version: 1 });
  await page.evaluate(() => {
    window.opened = new Promise((resolve) => {
      new MutationObserver(resolve).observe(document.getElementById("status"), {
        childList: true,
      });
    });
  });
  await openFileQuietly(page, damaged, "spatna.task");
  await page.evaluate(() => window.opened);
  assert.match(await page.textContent("#status"), /^Úlohu nejde otevřít: spatna\.task /);
  assert.equal(await page.isVisible("#task"), false);
});

// As openFile, for a file that does not reach the editor.
async function openFileQuietly(page, text, name) {
  await page.evaluate(
    ({ text, name }) => {
      const files = new DataTransfer();
      files.items.add(new File([text], name));
      const input = document.getElementById("open-file");
      input.files = files.files;
      input.dispatchEvent(new Event("change"));
    },
    { text, name },
  );
}
