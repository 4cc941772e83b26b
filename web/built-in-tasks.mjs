// The page's built-in tasks, made at build time from tasks/tasks.json: each reference program is
// drawn by turtle-render --make-task into a task file with the task's id, texts and hints, and
// only the task files go into the page, so the solutions cannot be read out of it. The page's scripts import them, in the list's order
// from easy to hard, as the module "built-in-tasks".
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";

const run = promisify(execFile);

// maker: turtle-render, native or the WebAssembly one (a .js file, run by this node, which is
// to read the engine's file from disk rather than fetch it).
function makeTask(maker, task, folder, output) {
  const options = [
    "--make-task",
    ...["--id", task.id],
    ...["--title-cs", task.title.cs, "--title-en", task.title.en],
    ...["--instruction-cs", task.instruction.cs, "--instruction-en", task.instruction.en],
    ...(task.colour ? ["--colour-counts"] : []),
    ...(task.hints ?? []).flatMap((hint) => ["--hint-cs", hint.cs, "--hint-en", hint.en]),
    "-o",
    output,
    join(folder, task.program),
  ];
  return maker.endsWith(".js")
    ? run(process.execPath, ["--no-experimental-fetch", maker, ...options])
    : run(maker, options);
}

// The tasks of the folder's tasks.json as [{ id, file }], file the task file's text.
export async function makeBuiltInTasks(folder, maker) {
  const { tasks } = JSON.parse(readFileSync(join(folder, "tasks.json"), "utf8"));
  const out = mkdtempSync(join(tmpdir(), "turtledraw-tasks-"));
  try {
    return await Promise.all(
      tasks.map(async (task) => {
        const output = join(out, `${task.id}.task`);
        await makeTask(maker, task, folder, output);
        // Without the file's indentation, which the page has no use for.
        const file = JSON.stringify(JSON.parse(readFileSync(output, "utf8")));
        return { id: task.id, file };
      }),
    );
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

export function builtInTasksModule(tasks) {
  return `export default ${JSON.stringify(tasks)};\n`;
}
