// The page's service worker: keeps every file of one build of the page, as Workbox's precache
// with a revision for each, and answers the page and its workers from it, so that the page works
// with the server gone. A new build installs beside the old one and waits: a page that is open
// keeps the files of its own build, since it starts workers after Stop and for each check. The
// new build is taken when the page is next loaded with no other page of the old one open.
import { cleanupOutdatedCaches, matchPrecache, precacheAndRoute } from "workbox-precaching";

const SKIP_WAITING = "skip-waiting";
const LEAVING = "leaving";
// A page that said it was leaving and is still there after this long is staying after all.
const LEAVING_FOR = 10_000;

// Pages of the old build that are being reloaded or closed, by client id.
const leaving = new Map();

// A page that loads itself again once the new build has taken over, in place of the old page.
const RELOAD_PAGE = `<!doctype html><meta charset="utf-8">
<link rel="icon" href="favicon.svg" type="image/svg+xml"><script>
navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
setTimeout(() => location.reload(), 3000);
</script>`;

self.addEventListener("message", (event) => {
  if (event.data === SKIP_WAITING) self.skipWaiting();
  else if (event.data === LEAVING) leaving.set(event.source.id, Date.now());
});

async function staying() {
  const windows = await self.clients.matchAll({ type: "window" });
  const now = Date.now();
  return windows.filter((client) => !(now - (leaving.get(client.id) ?? -Infinity) < LEAVING_FOR));
}

// A page loaded while a new build waits: where no other page of the old build stays open, the
// new build takes over and the page is loaded from it.
async function load(request) {
  const { waiting } = self.registration;
  if ((await staying()).length === 0) {
    waiting.postMessage(SKIP_WAITING);
    return new Response(RELOAD_PAGE, { headers: { "Content-Type": "text/html; charset=utf-8" } });
  }
  return (await matchPrecache("index.html")) ?? fetch(request);
}

// Ahead of the precache's own route, which would answer every page load from the old build.
self.addEventListener("fetch", (event) => {
  if (event.request.mode === "navigate" && self.registration.waiting) {
    event.respondWith(load(event.request));
  }
});

cleanupOutdatedCaches();
precacheAndRoute(self.__WB_MANIFEST);
