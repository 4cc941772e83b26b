// Against a lesson, the class view's worker says which task each of a pupil's files counts for
// and which file stands for each task by the rule turtle-render --compare uses (classwork's
// LessonWork, through the engine): by the picture, else by the name's beginning.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openPage, startBrowser } from "./support.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(() => session?.close());

const LESSON_TASKS = [
  { id: "square", titles: ["Čtverec", "Square"] },
  { id: "house", titles: ["Domeček", "House"] },
  { id: "house-roof", titles: ["Střecha", "Roof"] },
];
const MATCH = { matches: true, missing: 0, extra: 0 };
const NEAR = { matches: false, missing: 20, extra: 20 };
const FAR = { matches: false, missing: 2000, extra: 2000 };

// Posts the lesson to a class worker of the page, with the engine the page fetches, and resolves
// with its answer.
function lessonFiles(page, lesson) {
  return page.evaluate(async (lesson) => {
    const module = await WebAssembly.compileStreaming(fetch("turtle-engine.wasm"));
    const worker = new Worker("class-worker.js");
    const answer = new Promise((resolve) => {
      worker.onmessage = ({ data }) => {
        if (data.type === "lesson-files") resolve(data);
      };
    });
    worker.postMessage({ type: "engine", module });
    worker.postMessage({ type: "lesson-files", id: 1, lesson });
    const told = await answer;
    worker.terminate();
    return told;
  }, lesson);
}

test("a pupil's files count for the task they match, else for the one their names begin with", async () => {
  const { page, errors } = await openPage(session);
  const files = [
    { file: "pokus.txt", judged: [MATCH, FAR, FAR] }, // by the picture
    { file: "domecek-2.txt", judged: [FAR, NEAR, FAR] }, // by the Czech title, without accents
    { file: "Domeček.txt", judged: [FAR, FAR, FAR] }, // the same task, a larger difference
    { file: "house_roof.txt", judged: [FAR, FAR, FAR] }, // the longest id it begins with
    { file: "kresba.txt", judged: [FAR, NEAR, FAR] }, // no match, no task's name
    { file: "square.txt", judged: [] }, // not drawn: by its name alone
  ];
  const told = await lessonFiles(page, { tasks: LESSON_TASKS, files });
  assert.equal(told.ok, true);
  assert.deepEqual(told.task_of_file, [0, 1, 1, 2, -1, 0]);
  // the match over the file that could not be drawn; the nearer of the two for the house
  assert.deepEqual(told.file_of_task, [0, 1, 3]);

  const none = await lessonFiles(page, { tasks: LESSON_TASKS, files: [] });
  assert.deepEqual(none.file_of_task, [-1, -1, -1]);
  const damaged = await lessonFiles(page, { tasks: [{ id: 7 }], files: [] });
  assert.equal(damaged.ok, false);
  assert.deepEqual(errors, []);
});
