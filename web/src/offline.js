// The page's offline copy: the service worker that the build made with Workbox keeps every file
// of the page, so that after one visit the page opens, draws and checks with the server gone. A
// new version waits until the next reload, and the page says that one is ready. Browsers allow a
// service worker only over https, or on 127.0.0.1 and localhost; elsewhere the page works on
// without an offline copy.
import { mayKeep } from "./browser-storage.js";

const SCRIPT = "service-worker.js";

// line: the element that says a new version is ready.
export function useOfflineCopy(line) {
  // Inside an LMS the page's address is the LMS's, not the page's to cache.
  if (!mayKeep || !("serviceWorker" in navigator) || !isSecureContext) return;
  // The service worker takes a new version only when no page of the old one stays open: a page
  // being reloaded or closed says so.
  addEventListener("beforeunload", () => {
    navigator.serviceWorker.controller?.postMessage("leaving");
  });
  navigator.serviceWorker.register(SCRIPT).then(
    (registration) => {
      // A page with no offline copy yet is about to get its first, not a new version.
      if (!navigator.serviceWorker.controller) return;
      const ready = () => (line.hidden = false);
      if (registration.waiting) ready();
      registration.addEventListener("updatefound", () => {
        const installing = registration.installing;
        installing.addEventListener("statechange", () => {
          if (installing.state === "installed") ready();
        });
      });
    },
    () => {
      // Refused (a browser's setting, private browsing): the page works on from the server.
    },
  );
}
