/*
 * Builds the text of a finding or note as strings and prints nothing itself. The heading and the
 * source line are made separately, and both pass text through the ShownSourceLine helpers before
 * adding colour codes, so the codes stay intact.
 */
#include "FindingLines.h"

#include <algorithm>

#include "ShownSourceLine.h"

namespace {

// The colours compilers use for a warning and a note.
const char* const kBold = "\33[1m";
const char* const kWarning = "\33[1;35m";
const char* const kNote = "\33[1;36m";
const char* const kFixIt = "\33[32m";
const char* const kReset = "\33[m";

// The source line's number stands in a margin at least this wide.
constexpr int kMarginWidth = 5;

}  // namespace

std::string FindingHeading(const std::string& file, const std::optional<FindingPlace>& place,
                           FindingLevel level, const std::string& message, bool colours) {
  // Gives an empty string when colours are off, so one piece of code builds both forms.
  const auto colour = [colours](const char* code) { return std::string(colours ? code : ""); };
  std::string heading = colour(kBold) + file;
  if (place) heading += ":" + std::to_string(place->Line) + ":" + std::to_string(place->Column);
  heading += ":" + colour(kReset) + " ";
  heading += level == FindingLevel::Warning ? colour(kWarning) + "warning" : colour(kNote) + "note";
  return heading + ":" + colour(kReset) + " " + ShowSourceText(message) + "\n";
}

std::string SourceLineWithCaret(std::string_view line, const FindingPlace& place,
                                const std::optional<std::string>& hint, bool colours) {
  const auto colour = [colours](const char* code) { return std::string(colours ? code : ""); };
  const ShownSourceLine shown = ShowSourceLine(line, place.Column, place.EndColumn);
  const std::string number = std::to_string(place.Line);
  const std::string margin(std::max<std::size_t>(kMarginWidth, number.size()), ' ');
  const std::string indent = margin + " | " + std::string(shown.SpanColumn, ' ');
  std::string text = margin.substr(number.size()) + number + " | ";
  text += shown.Text.substr(0, shown.SpanBegin) + colour(kWarning);
  text += shown.Text.substr(shown.SpanBegin, shown.SpanEnd - shown.SpanBegin) + colour(kReset);
  text += shown.Text.substr(shown.SpanEnd) + "\n";
  // The caret takes the first column of the span and tildes the others, so a width of 3 gives
  // "^~~". SpanWidth must be at least 1, or the count would wrap round.
  text += indent + colour(kWarning) + "^" + std::string(shown.SpanWidth - 1, '~') + colour(kReset) +
          "\n";
  if (hint && !hint->empty()) {
    text += indent + colour(kFixIt) + ShowSourceText(*hint) + colour(kReset) + "\n";
  }
  return text;
}
