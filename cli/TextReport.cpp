/*
 * Prints findings as text, one source at a time. Begin takes the source's name and line lookup,
 * Show prints each finding with its line and a caret line, and End or Failed closes with the
 * counts. Begin must come first, because the others print the name and use the lookup it stores.
 */
#include "TextReport.h"

#include <algorithm>

#include "ShownSourceLine.h"

namespace {

// The colours compilers use for a warning.
const char* const kBold = "\33[1m";
const char* const kWarning = "\33[1;35m";
const char* const kFixIt = "\33[32m";
const char* const kReset = "\33[m";

// The source line's number stands in a margin at least this wide.
constexpr int kMarginWidth = 5;

const char* Warnings(std::uint64_t count) {
  return count == 1 ? "warning" : "warnings";
}

}  // namespace

void TextReport::Begin(const std::string& name, SourceLineLookup lines) {
  name_ = name;
  lines_ = std::move(lines);
  // Lines count from 1, so 0 matches none and the first finding reads its line afresh; otherwise a
  // line of the source before could be shown.
  cachedLineNumber_ = 0;
  cachedLine_.reset();
}

void TextReport::Show(const Finding& finding) {
  std::fprintf(out_, "%s%s:%llu:%llu:%s %swarning:%s %s\n", Colour(kBold), name_.c_str(),
               static_cast<unsigned long long>(finding.Line),
               static_cast<unsigned long long>(finding.Column), Colour(kReset), Colour(kWarning),
               Colour(kReset), ShowSourceText(finding.Message).c_str());
  ShowSourceLineOf(finding);
}

void TextReport::ShowSourceLineOf(const Finding& finding) {
  if (!lines_) return;
  if (finding.Line != cachedLineNumber_) {
    cachedLineNumber_ = finding.Line;
    cachedLine_ = lines_(finding.Line);
  }
  if (!cachedLine_) return;
  const ShownSourceLine line = ShowSourceLine(*cachedLine_, finding.Column, finding.EndColumn);
  const std::string number = std::to_string(finding.Line);
  const std::string margin(std::max<std::size_t>(kMarginWidth, number.size()), ' ');
  const std::string indent = margin + " | " + std::string(line.SpanColumn, ' ');
  std::string shown = margin.substr(number.size()) + number + " | ";
  shown += line.Text.substr(0, line.SpanBegin) + Colour(kWarning);
  shown += line.Text.substr(line.SpanBegin, line.SpanEnd - line.SpanBegin) + Colour(kReset);
  shown += line.Text.substr(line.SpanEnd) + "\n";
  // The caret takes one column of the span, so a width of 4 gives ^~~~; the width must be at least
  // 1, or the count of tildes would wrap around.
  shown += indent + Colour(kWarning) + "^" + std::string(line.SpanWidth - 1, '~') + Colour(kReset) +
           "\n";
  if (finding.Hint) {
    shown += indent + Colour(kFixIt) + ShowSourceText(*finding.Hint) + Colour(kReset) + "\n";
  }
  std::fputs(shown.c_str(), out_);
}

void TextReport::Count(std::uint64_t findings, std::uint64_t notShown) {
  // The findings left out are told first, then the total.
  if (notShown > 0) {
    std::fprintf(out_, "%s: %llu more %s not shown (only the first %llu are)\n", name_.c_str(),
                 static_cast<unsigned long long>(notShown), Warnings(notShown),
                 static_cast<unsigned long long>(kShownPerSource));
  }
  if (findings > 0) {
    std::fprintf(out_, "%s: %llu %s\n", name_.c_str(), static_cast<unsigned long long>(findings),
                 Warnings(findings));
  }
}

void TextReport::End(const RunOutcome&, std::uint64_t findings, std::uint64_t notShown) {
  Count(findings, notShown);
}

void TextReport::Failed(const std::string&, std::uint64_t findings, std::uint64_t notShown) {
  Count(findings, notShown);
}
