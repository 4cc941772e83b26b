// The page's side of SCORM 1.2 without a browser: the LMS's run time found as the standard's
// discovery finds it, the progress packed into cmi.suspend_data within Moodle's 4,096
// characters, and the LMS store against scorm-again's SCORM 1.2 run time (the LMS's side),
// every call recorded.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Scorm12API } from "scorm-again/scorm12";
import { findLmsApi } from "../src/scorm/lms-api.js";
import { ScormLessonProgress, timespan } from "../src/scorm/scorm-progress.js";
import {
  MOST_SUSPEND_DATA,
  readSuspendData,
  writeSuspendData,
} from "../src/scorm/suspend-data.js";

const encoder = new TextEncoder();
const api = { LMSInitialize() {} };

// A window with parents above it, the nearest first: each is "api", "foreign" (another
// origin, whose every property throws) or "plain".
function windows(kinds, opener = null) {
  let top = null;
  for (const kind of [...kinds].reverse()) {
    const place =
      kind === "foreign"
        ? new Proxy(
            {},
            {
              get() {
                throw new Error("SecurityError");
              },
            },
          )
        : { API: kind === "api" ? api : undefined };
    if (kind !== "foreign") place.parent = top ?? place;
    top = place;
  }
  top.opener = opener;
  return top;
}

test("the LMS's API is found on the window, up to seven parents up, then from the opener", () => {
  const cases = [
    [["api"], true],
    [["plain", "plain", "api"], true],
    [["plain", ...Array(6).fill("plain"), "api"], true], // the seventh parent
    [["plain", ...Array(7).fill("plain"), "api"], false], // the eighth
    [["plain", "foreign", "api"], false],
    [["plain", "plain"], false],
  ];
  for (const [kinds, found] of cases) {
    assert.equal(findLmsApi(windows(kinds)), found ? api : null, kinds.join(" "));
  }
  assert.equal(findLmsApi(windows(["plain"], windows(["plain", "api"]))), api);
  assert.equal(findLmsApi(windows(["plain"], windows(["foreign"]))), null);
  // An API without the run time's functions is none.
  assert.equal(findLmsApi({ API: { LMSInitialize: 1 }, parent: null }), null);
});

// A program of about size bytes that deflate cannot shrink much, made from seed.
function program(seed, size) {
  let state = seed * 2654435761;
  let text = "";
  while (text.length < size) {
    state = (state * 1103515245 + 12345) % 2147483648;
    text += `f(${state % 997}) ri(${(state >> 8) % 360})\n`;
  }
  return encoder.encode(text);
}

function lessonProgress(count, size) {
  const tasks = {};
  for (let i = 0; i < count; ++i) {
    tasks[`task-${i}`] = { solved: i % 3 === 0, attempts: i, program: program(i + 1, size) };
  }
  return { current: `task-${count - 1}`, tasks };
}

test("the progress comes back from cmi.suspend_data as written, bytes of any kind", async () => {
  const progress = {
    current: "roof",
    tasks: {
      square: { solved: true, attempts: 2, program: encoder.encode("p(2) f(100)\n") },
      roof: { solved: false, attempts: 0, program: new Uint8Array([0x9e, 0x0a, 0x00, 0xff]) },
      door: { solved: false, attempts: 1, program: null },
    },
  };
  const text = await writeSuspendData(progress, ["door", "square", "roof"]);
  assert.match(text, /^[\x20-\x7e]+$/);
  assert.deepEqual(await readSuspendData(text), { progress, order: ["door", "square", "roof"] });
});

test("ten tasks' progress stays within 4,096 characters, the oldest programs left out", async () => {
  const progress = lessonProgress(10, 1500);
  const order = Object.keys(progress.tasks);
  const text = await writeSuspendData(progress, order);
  console.log(`suspend_data of ten tasks of 1.5 KB programs: ${text.length} characters`);
  assert.ok(text.length <= MOST_SUSPEND_DATA, `${text.length} characters`);
  const read = await readSuspendData(text);
  const kept = order.filter((id) => read.progress.tasks[id].program);
  assert.ok(kept.length > 0 && kept.length < 10, `${kept.length} programs kept`);
  // The newest are kept whole; every tick and attempt is kept.
  assert.deepEqual(kept, order.slice(10 - kept.length));
  for (const id of order) {
    const { solved, attempts, program } = read.progress.tasks[id];
    assert.deepEqual([solved, attempts], [progress.tasks[id].solved, progress.tasks[id].attempts]);
    if (program) assert.deepEqual(program, progress.tasks[id].program);
  }
  // Small programs all fit.
  const small = lessonProgress(10, 120);
  const whole = await readSuspendData(await writeSuspendData(small, order));
  assert.deepEqual(whole.progress, small);
});

test("cmi.suspend_data that is empty, damaged or of another version is no progress", async () => {
  const good = await writeSuspendData(lessonProgress(2, 50), ["task-0", "task-1"]);
  for (const text of ["", "t1.", "t1.@@@", "t2." + good.slice(3), good.slice(0, 40), null]) {
    assert.equal(await readSuspendData(text), null, String(text));
  }
});

// scorm-again's run time with every call recorded as [name, ...arguments, answer].
function recordedLms(saved = null) {
  const lms = new Scorm12API({ logLevel: 5 });
  if (saved) lms.loadFromJSON(saved, "");
  const calls = [];
  const recorded = {};
  for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit"]) {
    recorded[name] = (...values) => {
      const answer = lms[name](...values);
      calls.push([name, ...values, answer]);
      return answer;
    };
  }
  return { lms, calls, api: recorded };
}

const values = (calls, element) =>
  calls.filter(([name, key]) => name === "LMSSetValue" && key === element).map(([, , v]) => v);

test("two tasks: incomplete and 50, then passed and 100, committed after each verdict", async () => {
  const { lms, calls, api: recorded } = recordedLms();
  const place = new EventTarget();
  const store = new ScormLessonProgress(recorded, () => ["a", "b"]);
  assert.equal(store.start(place), true);
  const progress = await store.load("two");
  assert.deepEqual(progress, { current: null, tasks: {} });
  assert.deepEqual(values(calls, "cmi.core.exit"), ["suspend"]);

  const square = encoder.encode("p(2) f(100)\n");
  const commits = () => calls.filter(([name]) => name === "LMSCommit").length;
  // A program typed is saved, not committed.
  const task = (solved, attempts) => ({ solved, attempts, program: square });
  assert.ok(await store.save("two", { current: "a", tasks: { a: task(false, 0) } }));
  assert.equal(commits(), 0);
  assert.equal(lms.cmi.core.lesson_status, "incomplete");
  assert.equal(lms.cmi.core.score.raw, "0");
  assert.ok(await store.save("two", { current: "a", tasks: { a: task(false, 1) } }));
  assert.equal(commits(), 1);
  const one = { current: "a", tasks: { a: task(true, 1) } };
  assert.ok(await store.save("two", one));
  assert.equal(commits(), 2);
  assert.equal(lms.cmi.core.lesson_status, "incomplete");
  assert.equal(lms.cmi.core.score.raw, "50");
  const both = { current: "b", tasks: { ...one.tasks, b: task(true, 0) } };
  assert.ok(await store.save("two", both));
  assert.equal(commits(), 3);
  assert.equal(lms.cmi.core.lesson_status, "passed");
  const { raw, min, max } = lms.cmi.core.score;
  assert.deepEqual([raw, min, max], ["100", "0", "100"]);
  assert.deepEqual(values(calls, "cmi.core.lesson_status").at(-1), "passed");

  // Another lesson opened in the page is not the activity's: it neither reads nor writes.
  const sent = calls.length;
  assert.deepEqual(await store.load("other"), { current: null, tasks: {} });
  assert.equal(await store.save("other", { current: "x", tasks: { x: task(true, 0) } }), false);
  assert.equal(calls.length, sent);

  // A tick of a task the lesson no longer has counts for nothing.
  const gone = { current: "b", tasks: { ...both.tasks, old: task(true, 0) } };
  const fewer = new ScormLessonProgress(recorded, () => ["a", "b", "c"]);
  fewer.start(new EventTarget());
  await fewer.load("two");
  assert.ok(await fewer.save("two", gone));
  assert.equal(lms.cmi.core.lesson_status, "incomplete");
  assert.equal(lms.cmi.core.score.raw, "67");
  assert.ok(await store.save("two", both));

  place.dispatchEvent(new Event("pagehide"));
  place.dispatchEvent(new Event("unload"));
  assert.deepEqual(calls.filter(([name]) => name === "LMSFinish"), [["LMSFinish", "", "true"]]);
  const [spent] = calls.filter(([, key]) => key === "cmi.core.session_time");
  assert.match(spent[2], /^0000:00:\d\d\.\d\d$/);
  assert.equal(spent[3], "true");
  assert.equal(calls[0][0], "LMSInitialize");

  // The pupil comes back: the LMS hands the saved data over, and the store reads it.
  const saved = { core: { entry: "resume" }, suspend_data: lms.cmi.suspend_data };
  const back = recordedLms(saved);
  const again = new ScormLessonProgress(back.api, () => ["a", "b"]);
  again.start(new EventTarget());
  assert.deepEqual(await again.load("two"), both);
});

test("a first visit ignores suspend_data left over; an LMS that throws fails the save only", async () => {
  const { lms } = recordedLms();
  const store = new ScormLessonProgress(lms, () => ["task-0"]);
  store.start(new EventTarget());
  lms.cmi.suspend_data = await writeSuspendData(lessonProgress(1, 10), ["task-0"]);
  assert.deepEqual(await store.load("one"), { current: null, tasks: {} });

  const fails = () => {
    throw new Error("broken");
  };
  const throwing = new Proxy({}, { get: () => fails });
  const broken = new ScormLessonProgress(throwing, () => ["task-0"]);
  assert.equal(broken.start(new EventTarget()), false);
  assert.deepEqual(await broken.load("one"), { current: null, tasks: {} });
  assert.equal(await broken.save("one", lessonProgress(1, 10)), false);
});

test("the time spent is a CMITimespan, from hundredths of a second to 9999 hours", () => {
  const cases = [
    [0, "0000:00:00.00"],
    [1234, "0000:00:01.23"],
    [(3600 + 61) * 1000 + 990, "0001:01:01.99"],
    [36_000_000_000_000, "9999:59:59.99"],
  ];
  for (const [milliseconds, text] of cases) assert.equal(timespan(milliseconds), text);
});
