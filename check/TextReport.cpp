#include "TextReport.h"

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

bool SamePlace(const FindingPlace& a, const FindingPlace& b) {
  return a.Line == b.Line && a.Column == b.Column && a.EndColumn == b.EndColumn;
}

}  // namespace

void TextReport::Begin(const std::string& name, SourceLineLookup lines) {
  name_ = name;
  lines_ = std::move(lines);
  cachedLineNumber_ = 0;
  cachedLine_.reset();
}

void TextReport::Show(const Finding& finding) {
  auto heading = [&](const FindingPlace& place, const char* colour, const char* what,
                     const Message& text) {
    std::fprintf(out_, "%s%s:%llu:%llu:%s %s%s:%s %s\n", Colour(kBold), name_.c_str(),
                 static_cast<unsigned long long>(place.Line),
                 static_cast<unsigned long long>(place.Column), Colour(kReset), Colour(colour),
                 what, Colour(kReset), ShowSourceText(Format(text, language_)).c_str());
  };
  heading(finding.Place, kWarning, "warning", finding.Text);
  ShowSourceLine(finding.Place, finding.Hint);
  if (!finding.Note) return;
  heading(finding.Note->Place, kNote, "note", finding.Note->Text);
  if (!SamePlace(finding.Note->Place, finding.Place)) {
    ShowSourceLine(finding.Note->Place, std::nullopt);
  }
}

void TextReport::ShowSourceLine(const FindingPlace& place, const std::optional<std::string>& hint) {
  if (!lines_) return;
  if (place.Line != cachedLineNumber_) {
    cachedLineNumber_ = place.Line;
    cachedLine_ = lines_(place.Line);
  }
  if (!cachedLine_) return;
  const ShownSourceLine line = ::ShowSourceLine(*cachedLine_, place.Column, place.EndColumn);
  const std::string number = std::to_string(place.Line);
  const std::string margin(std::max<std::size_t>(kMarginWidth, number.size()), ' ');
  const std::string indent = margin + " | " + std::string(line.SpanColumn, ' ');
  std::string shown = margin.substr(number.size()) + number + " | ";
  shown += line.Text.substr(0, line.SpanBegin) + Colour(kWarning);
  shown += line.Text.substr(line.SpanBegin, line.SpanEnd - line.SpanBegin) + Colour(kReset);
  shown += line.Text.substr(line.SpanEnd) + "\n";
  shown += indent + Colour(kWarning) + "^" + std::string(line.SpanWidth - 1, '~') + Colour(kReset) +
           "\n";
  // An empty hint means "delete the span": the message says so, and a blank line would not.
  if (hint && !hint->empty()) {
    shown += indent + Colour(kFixIt) + ShowSourceText(*hint) + Colour(kReset) + "\n";
  }
  std::fputs(shown.c_str(), out_);
}

void TextReport::Count(std::uint64_t findings, std::uint64_t notShown) {
  if (notShown > 0) {
    const std::string line = Format(
        MsgPlural("{file}: {count} more warning not shown (only the first {shown} are)",
                  "{file}: {count} more warnings not shown (only the first {shown} are)", notShown)
            .With("file", name_)
            .With("shown", static_cast<std::int64_t>(kShownPerSource)),
        language_);
    std::fprintf(out_, "%s\n", line.c_str());
  }
  if (findings > 0) {
    const std::string line =
        Format(MsgPlural("{file}: {count} warning", "{file}: {count} warnings", findings)
                   .With("file", name_),
               language_);
    std::fprintf(out_, "%s\n", line.c_str());
  }
}

void TextReport::End(const RunOutcome&, std::uint64_t findings, std::uint64_t notShown) {
  Count(findings, notShown);
}

void TextReport::Failed(const std::string&, std::uint64_t findings, std::uint64_t notShown) {
  Count(findings, notShown);
}
