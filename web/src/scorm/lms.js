// Whether the page runs inside an LMS, as the page's first script found before anything else
// (start-drawing.js); the page's main script imports this first, before any of its modules
// reads or writes the browser's storage. Without the first script, as in a worker's tests, it
// is found here.
import { findLmsApi } from "./lms-api.js";

function lmsOfPage() {
  if (typeof window === "undefined") return null;
  return "firstLmsApi" in window ? window.firstLmsApi : findLmsApi(window);
}

export const lmsApi = lmsOfPage();
