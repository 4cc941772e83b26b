// Whether the page runs inside an LMS, decided once as the page's script starts and before any
// of its modules reads or writes the browser's storage: the page's first import.
import { findLmsApi } from "./lms-api.js";

export const lmsApi = typeof window === "undefined" ? null : findLmsApi(window);
