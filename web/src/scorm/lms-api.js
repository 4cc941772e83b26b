// The SCORM 1.2 run time of the learning platform (LMS) that opened the page, found as the
// standard's discovery finds it: an `API` object on the window or on up to seven of its parents,
// then the same from the window that opened it. A window of another origin cannot even be
// looked at: where the search meets one, no LMS is there.
const MOST_PARENTS = 7;

function apiOf(place) {
  const api = place.API;
  return api && typeof api.LMSInitialize === "function" ? api : null;
}

function apiAbove(start) {
  try {
    let place = start;
    for (let climbed = 0; ; ++climbed) {
      const api = apiOf(place);
      if (api) return api;
      const { parent } = place;
      if (!parent || parent === place || climbed === MOST_PARENTS) return null;
      place = parent;
    }
  } catch {
    return null;
  }
}

// The run time, or null outside an LMS.
export function findLmsApi(start) {
  const api = apiAbove(start);
  if (api) return api;
  try {
    return start.opener ? apiAbove(start.opener) : null;
  } catch {
    return null;
  }
}
