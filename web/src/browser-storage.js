// Whether the page may keep anything in the browser's storage (localStorage, IndexedDB, the
// offline copy). Not inside an LMS: there the storage belongs to the LMS's origin, which every
// pupil of a shared school computer shares, and the pupil's work is the LMS's to keep.
import { lmsApi } from "./scorm/lms.js";

export const mayKeep = lmsApi === null;
