// What the page knows of a drawing or checking worker's start: the name under which the first
// drawing worker compiles the engine unasked, and how a worker's script that could not be loaded
// is told from one that threw (an ErrorEvent, after which the worker goes on).
export const COMPILING_WORKER = "compiling";

export function failedToLoad(errorEvent) {
  return !(errorEvent instanceof ErrorEvent);
}
