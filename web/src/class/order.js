// The order of the class view's grid, as turtle-render --report orders the class's page: the
// programs that could not be judged, then the pictures that differ, the largest difference
// first, then those that match; within each, the most findings first, then by name.
const group = (entry) => (entry.error ? 0 : entry.matches ? 2 : 1);
const difference = (entry) => (entry.error ? 0 : entry.missing + entry.extra);
const collator = new Intl.Collator(undefined, { numeric: true });

function compareEntries(a, b) {
  return (
    group(a) - group(b) ||
    difference(b) - difference(a) ||
    (b.findings ?? 0) - (a.findings ?? 0) ||
    collator.compare(a.name, b.name)
  );
}

export const inClassOrder = (entries) => [...entries].sort(compareEntries);
