// Remakes the README's pictures of the page in headless chromium: docs/web-page.png on a
// Chromebook-sized screen (1366 × 657 below the browser's bars) after drawing the flower example
// with a mistake added, and docs/web-page-phone.png on a phone-sized one (360 × 740, by touch)
// after Vykreslit, and docs/web-task.png on the Chromebook-sized screen with the built-in flower
// task solved. Usage: node web/screenshot.mjs   (with TURTLEDRAW_WEB set, as
// scripts/make-web-screenshot sets it)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { drawAndWait, example, openPage, repository, setProgram, startBrowser } from "./tests/support.mjs";

const SCREENS = [
  { file: "web-page.png", viewport: { width: 1366, height: 657 }, touch: false },
  { file: "web-page-phone.png", viewport: { width: 360, height: 740 }, touch: true },
];
// A pupil's slip from another turtle language, for a finding with its fix beside the editor.
const program = `${example("flower").toString().trimEnd()}\nrt(90)\n`;

// The picture is brought into view with the next display frame.
const inView = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));

const session = await startBrowser();
for (const { file, viewport, touch } of SCREENS) {
  const { page } = await openPage(session, { viewport, touch });
  await setProgram(page, program);
  await page.waitForSelector("#findings[data-state=checked]");
  await drawAndWait(page);
  await inView(page);
  await page.screenshot({ path: join(repository, "docs", file) });
}

const { page } = await openPage(session, { viewport: SCREENS[0].viewport });
await page.selectOption("#tasks", "flower");
await page.waitForSelector("#task:not([hidden])");
await setProgram(page, readFileSync(join(repository, "tasks/13-flower.txt"), "utf8"));
await page.waitForSelector("#findings[data-state=checked]");
await drawAndWait(page);
await page.waitForSelector("#verdict:not([hidden])");
await inView(page);
await page.screenshot({ path: join(repository, "docs/web-task.png") });
await session.close();
