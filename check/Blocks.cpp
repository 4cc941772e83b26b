// Blocks: an if whose number makes it no loop, an if(0) that passes over more than its block,
// and braces that close nothing or are never closed.
#include "CheckText.h"
#include "Checks.h"

// if(n) with n of 2 or more: its block runs once.
void CheckIfBlock(CheckContext& cx) {
  if (cx.NumberCount == 0 || !cx.Numbers[0].Read || cx.Numbers[0].Value < 2) return;
  const Span span = cx.CommandSpan(cx.WordOffset);
  Finding finding = cx.At(span, FindingKind::IfNotALoop,
                          Msg("'{word}' carries out the commands in its { } only once.")
                              .With("word", Shortened(span.Text)));
  finding.Note =
      cx.NoteAt(span, Msg("There are no loops: to repeat commands, write them out as many times."));
  // Where its { } stands whole on the line, the hint writes the commands out as many times.
  const std::string rest = cx.Bytes->RestOfLine(span.SourceOffset, 1024);
  std::size_t open = span.Text.size();
  while (open < rest.size() && IsBlank(static_cast<unsigned char>(rest[open]))) ++open;
  const std::size_t close =
      open < rest.size() && rest[open] == '{' ? rest.find('}', open) : std::string::npos;
  const std::int32_t times = cx.Numbers[0].Value;
  if (close != std::string::npos && times <= 20) {
    std::string body = rest.substr(open + 1, close - open - 1);
    while (!body.empty() && IsBlank(static_cast<unsigned char>(body.back()))) body.pop_back();
    while (!body.empty() && IsBlank(static_cast<unsigned char>(body.front()))) body.erase(0, 1);
    if (!body.empty() && body.find('{') == std::string::npos) {
      std::string written = body;
      for (std::int32_t i = 1; i < times; ++i) written += " " + body;
      finding.Hint = written;
      finding.Place.EndColumn = finding.Place.Column + close;
    }
  }
  cx.Report(std::move(finding));
}

// if(0) with no block right after it, or one that no "}" closes.
void CheckPassedOver(CheckContext& cx) {
  const auto [blockFollows, endReached] = *cx.PassedOver;
  const std::string word = Shortened(cx.CommandSpan(cx.WordOffset).Text);
  std::optional<Message> message;
  if (!blockFollows && endReached) {
    message = Msg("'{word}' has no '{' after it, so the rest of the program is skipped.");
  } else if (!blockFollows) {
    message = Msg("'{word}' has no '{' right after it: all up to the next {...} is skipped.");
  } else if (endReached) {
    message = Msg("'{word}' skips its { }, which no '}' closes: the rest is skipped too.");
  }
  if (message)
    cx.Report(cx.At(cx.WordSpan(), FindingKind::IfPassesOver, message->With("word", word)));
}

void FollowBraces(CheckContext& cx) {
  if (cx.Word[0] == '{') {
    cx.OpenBraces.push_back(cx.WordOffset);
    ++cx.BracesRead;
  } else if (cx.Word[0] == '}') {
    ++cx.BracesRead;
    if (!cx.OpenBraces.empty()) {
      cx.OpenBraces.pop_back();
    } else if (!cx.WordIsLeftOver) {
      Finding finding = cx.At(cx.WordSpan(), FindingKind::StrayBrace,
                              Msg("'}' has no '{' before it: delete it."));
      finding.Note = cx.NoteAt(cx.WordSpan(), Msg("It does nothing, but it still uses up a ')'."));
      cx.Report(std::move(finding));
    }
  }
}

void ReportOpenBraces(CheckContext& cx, bool ranToEnd) {
  // A run that the move limit ended, or whose reading past the stop it ended, left them open.
  if (!ranToEnd && !(cx.ParenStop && !cx.PastStopCut)) return;
  for (const std::uint64_t offset : cx.OpenBraces) {
    cx.Report(cx.At(cx.SpanAt(offset, cx.SourceEnd(offset, 1)), FindingKind::OpenBrace,
                    Msg("'{' is never closed: add '}' after its commands.")));
  }
}
