// One finding for a slip made at many places: later findings of the same kind and sentence are
// folded into the first.
#include "Repeats.h"

#include <string>
#include <unordered_map>

#include "Language.h"

namespace {

// What makes two findings the same slip: the same kind and sentence id, hinted both, or with no
// hint and the same words (two different unknown words are two mistakes).
std::string SlipKey(const Finding& finding) {
  std::string key = std::to_string(static_cast<int>(finding.Kind)) + '\n' + finding.Text.Id;
  if (finding.Hint) return key + "\n+";
  return key + "\n-" + Format(finding.Text, Language{});
}

// The lines to name: at most this many, then "...".
constexpr std::size_t kLinesNamed = 5;

}  // namespace

int FoldRepeats(std::vector<HeldFinding>& held) {
  const auto before = static_cast<int>(held.size());
  std::vector<HeldFinding> folded;
  folded.reserve(held.size());
  // Each slip's first finding, by its key: a program of many different mistakes folds in one
  // pass.
  std::unordered_map<std::string, std::size_t> firsts;
  for (HeldFinding& next : held) {
    const auto [at, isNew] = firsts.try_emplace(SlipKey(next.Found), folded.size());
    if (isNew) {
      folded.push_back(std::move(next));
      continue;
    }
    Finding& into = folded[at->second].Found;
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
