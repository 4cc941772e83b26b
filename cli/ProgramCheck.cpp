#include "ProgramCheck.h"

#include <algorithm>
#include <cstring>

#include "CheckText.h"
#include "RunContext.h"

namespace {

constexpr std::int64_t kPicture = 700;

// Whether the source's first bytes are text in UTF-16: a byte order mark of it, or a zero byte
// beside each of the first letters.
bool LooksLikeUtf16(const std::string& start) {
  if (start.size() < 2) return false;
  const auto b0 = static_cast<unsigned char>(start[0]), b1 = static_cast<unsigned char>(start[1]);
  if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) return true;
  return (b0 == 0) != (b1 == 0);
}

}  // namespace

ProgramCheck::ProgramCheck(std::string source, const SourceMap& map, FindingSink& sink)
    : sourceName_(std::move(source)),
      map_(map),
      sink_(sink),
      bytes_(std::make_shared<SourceBytes>(sourceName_)) {}

SourceLineLookup ProgramCheck::SourceLines() const {
  return [bytes = bytes_, &map = map_](std::uint64_t line) -> std::optional<std::string> {
    const std::optional<std::uint64_t> start = map.LineStart(line);
    if (!start || !bytes->Available()) return std::nullopt;
    return bytes->RestOfLine(*start, 4096);
  };
}

void ProgramCheck::Report(Finding finding) {
  if (silenced_) return;
  sink_.Add(finding);
  ++reported_;
}

void ProgramCheck::AddCause(const std::string& cause) {
  if (cause_.empty()) cause_ = cause;
  ++causes_;
}

void ProgramCheck::WordRead(std::uint64_t offset, const char* word, bool cut) {
  if (wordsRead_ == 0 && LooksLikeUtf16(bytes_->Read(0, 2))) {
    Report({1, 1, 2, "utf16-file",
            "the file is saved as UTF-16, with a zero byte beside every letter, so no command "
            "can be read from it: save it as plain text (UTF-8)",
            std::nullopt});
    silenced_ = true;
  }
  ++wordsRead_;
  wordOffset_ = offset;
  word_ = word;
  cut_ = cut;
  unknown_ = false;
  leftOver_ = nextLeftOver_;
  nextLeftOver_ = false;
  numberCount_ = 0;
  limited_.clear();
  passedOver_.reset();
}

void ProgramCheck::NumberPlace(std::uint64_t begin, std::uint64_t end) {
  pendingBegin_ = begin;
  pendingEnd_ = end;
}

void ProgramCheck::Number(int which, std::int32_t value, bool read) {
  if (which < 0 || which >= 3) return;
  numbers_[which] = {pendingBegin_, pendingEnd_, value, read};
  numberCount_ = which + 1;
}

void ProgramCheck::ComponentLimited(std::int32_t value, std::int32_t limited) {
  limited_.emplace_back(value, limited);
}

void ProgramCheck::PassedOver(bool blockFollows, bool endReached) {
  passedOver_.emplace(blockFollows, endReached);
}

void ProgramCheck::WordDone(const RunContext& run) {
  if (leftOver_ && leftOverFinding_) CompleteLeftOver(&run);
  if (word_[0] == '{') {
    openBraces_.push_back(wordOffset_);
    ++bracesRead_;
  } else if (word_[0] == '}') {
    ++bracesRead_;
    if (!openBraces_.empty()) {
      openBraces_.pop_back();
    } else if (!leftOver_) {
      Report(At(WordSpan(), "stray-brace",
                "'}' closes no block, so it does nothing here (but it still counts as a word)"));
    }
  }
  if (!leftOver_) CheckWord(run);
  afterUnknown_ = unknown_ || (leftOver_ && afterUnknown_);
  if (word_[0] == 'f') FollowDrawing(run);
  if (word_[0] == 'p' && run.Canvas.Pen.Style != psClear) penEverDown_ = true;
  if (word_[0] == 'p' && run.Canvas.Pen.Style == psClear) {
    lastPenUp_ = wordOffset_;
  }
  outcome_.ForwardMoves = static_cast<std::uint64_t>(std::max(run.Turtle.MoveCount, 0));
}

// A forward move: whether its stroke, widened by half the pen's width, reaches the picture.
void ProgramCheck::FollowDrawing(const RunContext& run) {
  const TPoint to = run.Canvas.PenPos();
  const TPoint from = lastPosition_;
  lastPosition_ = to;
  if (!firstMove_) firstMove_ = CommandSpan(wordOffset_);
  const TPen& pen = run.Canvas.Pen;
  if (pen.Style == psClear) return;
  ++drawingMoves_;
  if (from == to) return;
  const std::int64_t half = std::max(pen.Width(), 1) / 2 + 1;
  const bool outside = std::max<std::int64_t>(from.X, to.X) + half < 0 ||
                       std::min<std::int64_t>(from.X, to.X) - half >= kPicture ||
                       std::max<std::int64_t>(from.Y, to.Y) + half < 0 ||
                       std::min<std::int64_t>(from.Y, to.Y) - half >= kPicture;
  if (!outside) {
    drew_ = true;
    return;
  }
  if (offPicture_) return;
  offPicture_ = true;
  Report(At(CommandSpan(wordOffset_), "off-picture",
            "this move takes the turtle from (" + std::to_string(from.X) + ", " +
                std::to_string(from.Y) + ") to (" + std::to_string(to.X) + ", " +
                std::to_string(to.Y) +
                "), wholly outside the picture, which runs from (0, 0) to (699, 699), so "
                "nothing of it is drawn"));
}

void ProgramCheck::StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) {
  outcome_.Stop = reason == Stop::MoveLimit ? RunEnd::MoveLimit : RunEnd::ParenCount;
  outcome_.StopCount = limit;
  const Span next = CommandSpan(offset);
  // A stop before nothing but the rest of a mistake already reported changes nothing more.
  const bool onlyLeftOver = reason == Stop::WordCount && wordsLeft_ == 1 &&
                            (nextLeftOver_ || (afterUnknown_ && LooksLikeNumber(next.Text)));
  if (leftOverFinding_) CompleteLeftOver(nullptr);
  if (onlyLeftOver) {
    ReportPendingParens(true);
    return;
  }
  const std::string count = std::to_string(limit);
  if (reason == Stop::MoveLimit) {
    if (wordsRead_ == 0 && limit <= 0) {
      nothingDrawnSaid_ = true;
      Report(At(next, "nothing-drawn",
                "the move limit is " + count +
                    ", so the program stops before its first word and nothing is drawn: "
                    "give a move limit above 0"));
      return;
    }
    Report(At(next, "move-limit-stop",
              "the move limit, " + count +
                  ", stops the program here: this and the later commands are not carried out"));
    return;
  }
  ReportPendingParens(true);
  if (wordsRead_ == 0) {
    nothingDrawnSaid_ = true;
    Report(At(next, "paren-count-stop",
              "the program stops before its first word, " + Quoted(next.Text) +
                  ", so nothing is drawn: it reads one word for each ')' it has, and it has " +
                  count + "; write each command with its numbers in parentheses, as f(100)"));
    return;
  }
  std::string message =
      "the program stops here: it reads one word for each ')' it has, and it "
      "has " +
      count + ", so " + Quoted(next.Text) + " is not carried out, nor anything after it";
  if (!cause_.empty()) {
    message += "; this is because of " + cause_;
    if (causes_ > 1) message += " (and " + Counted(causes_ - 1, "more mistake", "more") + " above)";
  } else if (bracesRead_ > 0) {
    message +=
        "; each '{' and '}' the run reads counts as a word, so to let the program finish, add "
        "one ')' at the end for each brace the run reads (two for each if(n){...} whose n is "
        "not 0)";
  }
  Report(At(next, "paren-count-stop", message));
}

void ProgramCheck::ReportPendingParens(bool stopped) {
  for (std::size_t i = 0; i < pendingParens_.size(); ++i) {
    Finding finding = std::move(pendingParens_[i]);
    finding.Message += stopped ? ", so the program has one ')' too few and stops a word early"
                               : "; a spare ')' later lets the program run to its end anyway";
    Report(std::move(finding));
  }
  pendingParens_.clear();
}

void ProgramCheck::ReportNothingDrawn() {
  if (drew_ || nothingDrawnSaid_ || silenced_) return;
  const std::string earlier = reported_ > 0 ? " (see the findings above)" : "";
  if (wordsRead_ == 0) {
    const std::string what =
        bytes_->Available() && bytes_->Size() == 0 ? "the file is empty" : "the file holds no word";
    Report({1, 1, 1, "nothing-drawn", what + ", so nothing is drawn" + earlier, std::nullopt});
    return;
  }
  if (!firstMove_) {
    Report({1, 1, 1, "nothing-drawn",
            "no 'f' is carried out, so the turtle never moves and nothing is drawn" + earlier,
            std::nullopt});
    return;
  }
  if (!penEverDown_) {
    Report(At(*firstMove_, "nothing-drawn",
              "the pen is up when the turtle moves (it starts with its pen up), so nothing is "
              "drawn: put the pen down with p(1) before the first f" +
                  earlier));
    return;
  }
  if (drawingMoves_ == 0) {
    std::string lifted;
    if (lastPenUp_) {
      const Span penUp = CommandSpan(*lastPenUp_);
      lifted = " (" + Quoted(penUp.Text) + OnLine(penUp) + " lifts it)";
    }
    Report(At(*firstMove_, "nothing-drawn",
              "every move is made with the pen up" + lifted +
                  ", so nothing is drawn: put the pen down with p(1) before the first f" +
                  earlier));
    return;
  }
  if (offPicture_) return;  // said where the turtle went
  Report(At(*firstMove_, "nothing-drawn",
            "every move made with the pen down has the length 0, so nothing is drawn" + earlier));
}

void ProgramCheck::Finish() {
  if (leftOverFinding_) CompleteLeftOver(nullptr);
  ReportPendingParens(false);
  if (outcome_.Stop == RunEnd::End) {
    for (const std::uint64_t offset : openBraces_) {
      Report(At(SpanAt(offset, SourceEnd(offset, 1)), "open-brace",
                "'{' is still open when the program ends: no '}' closes it"));
    }
  }
  ReportNothingDrawn();
}

// Places and texts.

Finding ProgramCheck::At(const Span& span, const char* kind, std::string message) const {
  const std::uint64_t length = span.Text.empty() ? 1 : span.Text.size();
  return {span.Place.Line,    span.Place.Column, span.Place.Column + length - 1, kind,
          std::move(message), std::nullopt};
}

ProgramCheck::Span ProgramCheck::SpanAt(std::uint64_t commandOffset,
                                        std::uint64_t sourceEnd) const {
  Span span;
  span.Place = map_.At(commandOffset);
  span.SourceOffset = map_.SourceOffset(commandOffset);
  if (sourceEnd <= span.SourceOffset) return span;
  span.Text = bytes_->Read(span.SourceOffset, static_cast<std::size_t>(std::min<std::uint64_t>(
                                                  sourceEnd - span.SourceOffset, 4096)));
  if (const auto lineEnd = span.Text.find('\n'); lineEnd != std::string::npos) {
    span.Text.resize(lineEnd);
  }
  while (!span.Text.empty() && IsBlank(static_cast<unsigned char>(span.Text.back()))) {
    span.Text.pop_back();
  }
  return span;
}

std::uint64_t ProgramCheck::SourceEnd(std::uint64_t commandOffset, std::uint64_t length) const {
  return length == 0 ? map_.SourceOffset(commandOffset)
                     : map_.SourceOffset(commandOffset + length - 1) + 1;
}

ProgramCheck::Span ProgramCheck::WordSpan() const {
  Span span = SpanAt(wordOffset_, SourceEnd(wordOffset_, word_.size()));
  if (span.Text.empty()) span.Text = word_;
  return span;
}

ProgramCheck::Span ProgramCheck::CommandSpan(std::uint64_t commandOffset) const {
  const std::uint64_t start = map_.SourceOffset(commandOffset);
  const std::string rest = bytes_->RestOfLine(start, 256);
  std::size_t length = rest.find(')');
  if (!rest.empty() && (rest[0] == '{' || rest[0] == '}')) {
    length = 1;
  } else if (length != std::string::npos) {
    ++length;
  } else {
    length = 0;
    while (length < rest.size() && !IsBlank(static_cast<unsigned char>(rest[length]))) ++length;
  }
  return SpanAt(commandOffset, start + length);
}

ProgramCheck::Span ProgramCheck::NumberSpan(const NumberRead& number) const {
  return SpanAt(number.Begin, SourceEnd(number.Begin, number.End - number.Begin));
}

bool ProgramCheck::WordRunsOn() const {
  return word_.size() > 1 && !map_.InStep(wordOffset_, word_.size()) &&
         SourceEnd(wordOffset_, word_.size()) - map_.SourceOffset(wordOffset_) != word_.size();
}

std::uint64_t ProgramCheck::WordContinuation() const {
  std::uint64_t continuation = wordOffset_;
  for (std::uint64_t i = 1; i < word_.size(); ++i) {
    if (map_.SourceOffset(wordOffset_ + i) != map_.SourceOffset(wordOffset_ + i - 1) + 1) {
      continuation = wordOffset_ + i;
    }
  }
  return continuation;
}
