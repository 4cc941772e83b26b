// The class view's worker: the drawing worker, which draws and judges each pupil's program, and
// also takes the class in (class/intake-handler.js), so that the ZIP reader is loaded only by the
// class view and not by the page's own drawing worker.
import { handlers } from "../draw-worker.js";
import { classIntakeHandlers } from "./intake-handler.js";

Object.assign(handlers, classIntakeHandlers);
