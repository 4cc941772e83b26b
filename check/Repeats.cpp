// One finding for a slip made at many places: later findings of the same kind and sentence are
// folded into the first.
#include "Repeats.h"

#include <cstring>
#include <string>

#include "Language.h"

namespace {

// Whether later is the same slip as first: the same kind and sentence id, hinted both, or with
// no hint and the same words (two different unknown words are two mistakes).
bool SameSlip(const Finding& first, const Finding& later) {
  if (first.Kind != later.Kind || std::strcmp(first.Text.Id, later.Text.Id) != 0) return false;
  if (first.Hint.has_value() != later.Hint.has_value()) return false;
  if (first.Hint) return true;
  const Language none{};
  return Format(first.Text, none) == Format(later.Text, none);
}

// The lines to name: at most this many, then "...".
constexpr std::size_t kLinesNamed = 5;

}  // namespace

int FoldRepeats(std::vector<HeldFinding>& held) {
  const auto before = static_cast<int>(held.size());
  std::vector<HeldFinding> folded;
  folded.reserve(held.size());
  for (HeldFinding& next : held) {
    HeldFinding* first = nullptr;
    for (HeldFinding& earlier : folded) {
      if (SameSlip(earlier.Found, next.Found)) {
        first = &earlier;
        break;
      }
    }
    if (!first) {
      folded.push_back(std::move(next));
      continue;
    }
    Finding& into = first->Found;
    into.Repeats.push_back({next.Found.Place, next.Found.Hint});
    // What the run did is told once: a later note (where the run stopped) where the first has
    // none.
    if (!into.Note && next.Found.Note) into.Note = std::move(next.Found.Note);
  }
  held = std::move(folded);
  return before - static_cast<int>(held.size());
}

Message RepeatsMessage(const Finding& finding) {
  std::string lines;
  for (std::size_t i = 0; i < finding.Repeats.size() && i < kLinesNamed; ++i) {
    lines += (i > 0 ? ", " : "") + std::to_string(finding.Repeats[i].Place.Line);
  }
  if (finding.Repeats.size() > kLinesNamed) lines += ", ...";
  const auto more = static_cast<std::int64_t>(finding.Repeats.size());
  return (finding.Hint
              ? MsgPlural("The same once more, on line {lines}: the fix mends both.",
                          "The same {count} times more, on lines {lines}: the fix "
                          "mends them all.",
                          finding.Repeats.size())
              : MsgPlural("The same once more, on line {lines}.",
                          "The same {count} times more, on lines {lines}.", finding.Repeats.size()))
      .With("count", more)
      .With("lines", lines);
}
