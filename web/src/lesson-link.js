// The lesson link: a lesson file in the URL's fragment, "#l1." and the packed file (file-link.js).
import { fileLink } from "./file-link.js";

const link = fileLink("l");
export const isLessonLink = link.is;
export const makeLessonLink = link.make;
export const readLessonLink = link.read;
