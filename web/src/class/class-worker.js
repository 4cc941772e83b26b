// The class view's worker: the drawing worker, which draws and judges each pupil's program, and
// also takes the class in (class/intake-handler.js) and makes its downloads
// (class/results-engine.js), so that the ZIP reader and writer are loaded only by the class view
// and not by the page's own drawing worker or script.
import { handlers } from "../draw-worker.js";
import { classIntakeHandlers } from "./intake-handler.js";
import { classResultHandlers } from "./results-engine.js";

Object.assign(handlers, classIntakeHandlers, classResultHandlers);
