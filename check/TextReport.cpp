/*
 * Prints one source's findings to a stdio stream as they arrive, then the totals. Begin must run
 * before Show, since it sets the file name and the line lookup that the headings and source lines
 * use. Each finding goes out as heading, source line, note and repeats, in that order.
 */
#include "TextReport.h"

#include "FindingLines.h"
#include "Repeats.h"

namespace {

bool SamePlace(const FindingPlace& a, const FindingPlace& b) {
  return a.Line == b.Line && a.Column == b.Column && a.EndColumn == b.EndColumn;
}

}  // namespace

void TextReport::Begin(const std::string& name, SourceLineLookup lines) {
  name_ = name;
  lines_ = std::move(lines);
  // Line numbers repeat from source to source, so a line kept from the last one would be shown
  // under the wrong file.
  cachedLineNumber_ = 0;
  cachedLine_.reset();
}

void TextReport::Show(const Finding& finding) {
  const auto heading = [&](const FindingPlace& place, FindingLevel level, const Message& text) {
    std::fputs(FindingHeading(name_, place, level, Format(text, language_), colours_).c_str(),
               out_);
  };
  heading(finding.Place, FindingLevel::Warning, finding.Text);
  ShowSourceLine(finding.Place, finding.Hint);
  if (finding.Note) {
    heading(finding.Note->Place, FindingLevel::Note, finding.Note->Text);
    // A note at the finding's own place would only print the same line and caret twice. Elsewhere
    // its line is shown without the hint, which belongs to the finding's span.
    if (!SamePlace(finding.Note->Place, finding.Place)) {
      ShowSourceLine(finding.Note->Place, std::nullopt);
    }
  }
  if (!finding.Repeats.empty()) {
    heading(finding.Place, FindingLevel::Note, RepeatsMessage(finding));
  }
}

void TextReport::ShowSourceLine(const FindingPlace& place, const std::optional<std::string>& hint) {
  if (!lines_) return;
  if (place.Line != cachedLineNumber_) {
    // The number is kept even when the lookup gives nothing, so a line that cannot be read is
    // asked for once, not again for each finding in a row on it.
    cachedLineNumber_ = place.Line;
    cachedLine_ = lines_(place.Line);
  }
  if (!cachedLine_) return;
  std::fputs(SourceLineWithCaret(*cachedLine_, place, hint, colours_).c_str(), out_);
}

// Prints nothing when both counts are zero, so a source without findings leaves no line in the
// report.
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

// The failure's message is not printed here; the findings shown before it are still counted.
void TextReport::Failed(const std::string&, std::uint64_t findings, std::uint64_t notShown) {
  Count(findings, notShown);
}
