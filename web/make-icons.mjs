// Remakes the app icons that the web app manifest names, static/icon-192.png and
// static/icon-512.png, from static/favicon.svg, drawn by Debian's chromium at each size.
// Usage: node web/make-icons.mjs
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";

const here = new URL(".", import.meta.url).pathname;
const svg = readFileSync(join(here, "static/favicon.svg"), "utf8");

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
for (const size of [192, 512]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  await page.setContent(
    `<body style="margin:0">${svg.replace("<svg ", `<svg width="${size}" height="${size}" `)}</body>`,
  );
  await page.screenshot({ path: join(here, `static/icon-${size}.png`), omitBackground: true });
  await page.close();
}
await browser.close();
