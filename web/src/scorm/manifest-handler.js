// The drawing worker's request for the SCORM package's manifest, written by the engine as
// turtle-render --make-scorm writes it.
import { writeBytes } from "../engine.js";

const encoder = new TextEncoder();

// files: the package's paths; id and title: the lesson's.
function manifest(module, { id, lessonId, title, files }) {
  const request = encoder.encode(`${JSON.stringify({ id: lessonId, title, files })}\0`);
  const made = writeBytes(module, request, (pointer) => module._turtle_scorm_manifest(pointer));
  const answer = made
    ? { ok: true, manifest: module.UTF8ToString(made) }
    : { ok: false, error: module.UTF8ToString(module._turtle_scorm_error()) };
  postMessage({ type: "scorm-manifest", id, ...answer });
}

export const scormHandlers = { "scorm-manifest": manifest };
