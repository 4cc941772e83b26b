// Remakes the README's pictures of the page in headless chromium: docs/web-page.png on a
// Chromebook-sized screen (1366 × 657 below the browser's bars) after drawing the flower example
// with a mistake added, and docs/web-page-phone.png on a phone-sized one (360 × 740, by touch)
// after Vykreslit. Usage: node web/screenshot.mjs   (with TURTLEDRAW_WEB set, as
// scripts/make-web-screenshot sets it)
import { join } from "node:path";
import { drawAndWait, example, openPage, repository, setProgram, startBrowser } from "./tests/support.mjs";

const SCREENS = [
  { file: "web-page.png", viewport: { width: 1366, height: 657 }, touch: false },
  { file: "web-page-phone.png", viewport: { width: 360, height: 740 }, touch: true },
];
// A pupil's slip from another turtle language, for a finding with its fix beside the editor.
const program = `${example("flower").toString().trimEnd()}\nrt(90)\n`;

const session = await startBrowser();
for (const { file, viewport, touch } of SCREENS) {
  const { page } = await openPage(session, { viewport, touch });
  await setProgram(page, program);
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  // The picture is brought into view with the next display frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  await page.screenshot({ path: join(repository, "docs", file) });
}
await session.close();
