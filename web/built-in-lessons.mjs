// The built-in lessons, made from tasks/lessons.json: each lesson's tasks, made as the page's
// built-in tasks are, put together in order by turtle-render --make-lesson. Run as a program,
//   node web/built-in-lessons.mjs TURTLE-RENDER FOLDER
// it writes FOLDER/tasks/ID.task and FOLDER/lessons/ID.lesson, as the native build does for the
// tests and the installed files.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { promisify } from "node:util";

import { makeBuiltInTasks } from "./built-in-tasks.mjs";

const run = promisify(execFile);

function makeLesson(maker, lesson, taskFolder, output) {
  const options = [
    "--make-lesson",
    ...["--id", lesson.id],
    ...["--title-cs", lesson.title.cs, "--title-en", lesson.title.en],
    ...["--intro-cs", lesson.introduction.cs, "--intro-en", lesson.introduction.en],
    "-o",
    output,
    ...lesson.tasks.map((id) => join(taskFolder, `${id}.task`)),
  ];
  return maker.endsWith(".js")
    ? run(process.execPath, ["--no-experimental-fetch", maker, ...options])
    : run(maker, options);
}

// The lessons of the folder's lessons.json, made of tasks ([{ id, file }] as makeBuiltInTasks
// gives them), as [{ id, file }], file the lesson file's text.
export async function makeBuiltInLessons(folder, maker, tasks) {
  const { lessons } = JSON.parse(readFileSync(join(folder, "lessons.json"), "utf8"));
  const out = mkdtempSync(join(tmpdir(), "turtledraw-lessons-"));
  try {
    for (const task of tasks) writeFileSync(join(out, `${task.id}.task`), task.file);
    return await Promise.all(
      lessons.map(async (lesson) => {
        const output = join(out, `${lesson.id}.lesson`);
        await makeLesson(maker, lesson, out, output);
        return { id: lesson.id, file: readFileSync(output, "utf8") };
      }),
    );
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

// Run as a program, not imported (by the page's build).
if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [maker, output] = process.argv.slice(2);
  const folder = join(dirname(fileURLToPath(import.meta.url)), "../tasks");
  const tasks = await makeBuiltInTasks(folder, maker);
  const lessons = await makeBuiltInLessons(folder, maker, tasks);
  for (const [kind, made, extension] of [
    ["tasks", tasks, "task"],
    ["lessons", lessons, "lesson"],
  ]) {
    mkdirSync(join(output, kind), { recursive: true });
    for (const { id, file } of made) writeFileSync(join(output, kind, `${id}.${extension}`), file);
  }
}
