// The orders of the class view's grid, as the teacher chooses: those needing help first, as
// turtle-render --report orders the class's page (the pupils whose programs could not be judged,
// then the pictures that differ, the largest difference first, then those that match; within
// each, the most findings first, then by name), or by name alone, in the page's language's
// collation ("Ch" after "H" and "Č" after "C" in Czech), the whole name as written.
import { shownVerdict } from "./pupil-records.js";

export const CLASS_ORDERS = ["help", "name"];

const group = (verdict) => (!verdict || verdict.error ? 0 : verdict.matches ? 2 : 1);
const difference = (verdict) =>
  !verdict || verdict.error ? 0 : verdict.missing + verdict.extra;

export function inClassOrder(pupils, order, language) {
  const names = new Intl.Collator(language, { numeric: true });
  const byName = (a, b) => names.compare(a.name, b.name);
  const byNeed = (a, b) => {
    const [one, other] = [shownVerdict(a), shownVerdict(b)];
    return (
      group(one) - group(other) ||
      difference(other) - difference(one) ||
      (other?.findings ?? 0) - (one?.findings ?? 0) ||
      byName(a, b)
    );
  };
  return [...pupils].sort(order === "name" ? byName : byNeed);
}
