// The lesson as a SCORM package has it, and the package made of the open lesson. Inside an LMS
// the page opens the package's lesson (lesson.json beside index.html) in lesson mode, whose
// progress then goes to the LMS; the lesson is the whole activity there, so it cannot be left.
// In lesson mode anywhere, "Download for Moodle" packs the page and the lesson for an LMS.
import { download } from "../downloads.js";
import { inCurrentLanguage } from "../texts.js";
import { makeMoodlePackage } from "./moodle-package.js";

// Opens the package's lesson with the LMS's session begun; the status says why where it cannot.
// notThere: the buttons that have no place in an LMS (leaving the lesson, packing it again).
export async function openPackagedLesson({ store, lessonMode, status, notThere }) {
  store.start();
  for (const button of notThere) button.hidden = true;
  let bytes;
  try {
    const response = await fetch("lesson.json", { cache: "no-cache" });
    if (!response.ok) throw new Error(`lesson.json: ${response.status} ${response.statusText}`);
    bytes = new Uint8Array(await response.arrayBuffer());
  } catch (error) {
    status.show("lessonBroken", { errors: { en: String(error.message ?? error) } });
    return;
  }
  await lessonMode.open(bytes, "lesson.json");
}

// The button that downloads the open lesson's package.
export function offerMoodlePackage({ button, lessonMode, drawing, status }) {
  button.addEventListener("click", async () => {
    const { lesson, file } = lessonMode;
    if (!lesson) return;
    button.disabled = true;
    try {
      const blob = await makeMoodlePackage({
        lessonFile: file,
        lessonId: lesson.id,
        title: inCurrentLanguage(lesson.title),
        ask: (message) => drawing.ask(message),
      });
      download(blob, `${lesson.id}-scorm.zip`);
    } catch (error) {
      status.show("moodlePackageFailed", { message: String(error.message ?? error) });
    } finally {
      button.disabled = false;
    }
  });
}
