// Remakes docs/web-page.png: the page in headless chromium after drawing the flower example.
// Usage: node web/screenshot.mjs   (with TURTLEDRAW_WEB set, as scripts/make-web-screenshot
// sets it)
import { join } from "node:path";
import { drawAndWait, openPage, repository, startBrowser } from "./tests/support.mjs";

const session = await startBrowser();
const { page } = await openPage(session, { viewport: { width: 1180, height: 760 } });
await page.selectOption("#examples", "flower");
await drawAndWait(page);
await page.waitForSelector("#findings[data-state=checked]");
await page.screenshot({ path: join(repository, "docs", "web-page.png") });
await session.close();
