// The task link: a task file in the URL's fragment, "#t1." and the packed file (file-link.js).
import { fileLink } from "./file-link.js";

const link = fileLink("t");
export const isTaskLink = link.is;
export const makeTaskLink = link.make;
export const readTaskLink = link.read;
