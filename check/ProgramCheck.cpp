#include "ProgramCheck.h"

#include <algorithm>
#include <cctype>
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

void ProgramCheck::Report(Finding finding, std::optional<std::uint64_t> origin) {
  if (silenced_) return;
  const std::uint64_t word = origin.value_or(wordOffset_);
  // What lies past the stop is checked all the same, and says that the run does not get there.
  if (stop_ && !finishing_ && word >= stop_->Offset) {
    finding.Note =
        FindingNote{finding.Place,
                    Msg("The program stops earlier, on line {line}, so it does not get this far.")
                        .With("line", static_cast<std::int64_t>(stop_->Next.Place.Line))};
  }
  held_.push_back({std::move(finding), word});
  ++reported_;
}

void ProgramCheck::Flush() {
  for (const HeldFinding& held : held_) sink_.Add(held.Found);
  held_.clear();
}

void ProgramCheck::AddCause(CauseKind kind, const std::string& text, std::uint64_t line) {
  // The first mistake before the stop is the one that ends the run early.
  if (!cause_ && !pastStop_) cause_ = Cause{kind, text, line, wordOffset_};
  ++causes_;
}

void ProgramCheck::WordRead(std::uint64_t offset, const char* word, bool cut) {
  if (wordsRead_ == 0) CheckFileForm();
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

// Lines numbered as a list, most of the program's first lines: where the first number stands.
std::optional<FindingNote> ProgramCheck::NumberedLines() const {
  int lines = 0;
  int numbered = 0;
  std::optional<FindingNote> first;
  for (std::uint64_t offset = 0, line = 1; offset < bytes_->Size() && line <= 50; ++line) {
    const std::string text = bytes_->RestOfLine(offset, 256);
    const std::size_t length = LineNumberLength(text);
    if (text.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    if (length > 0) {
      ++numbered;
      if (!first) {
        const std::size_t begin = text.find_first_not_of(" \t");
        first = FindingNote{{line, begin + 1, length}, Message{}};
      }
    }
    const std::string rest = bytes_->Read(offset, 4096);
    const auto end = rest.find('\n');
    if (end == std::string::npos) break;
    offset += end + 1;
  }
  if (numbered < 2 || numbered * 2 < lines) return std::nullopt;
  return first;
}

// A line that brings in Python's turtle ("import turtle", "from turtle import *") among the first
// lines: the whole file is written for another language.
std::optional<FindingNote> ProgramCheck::PythonImport() const {
  for (std::uint64_t offset = 0, line = 1; offset < bytes_->Size() && line <= 50; ++line) {
    const std::string text = bytes_->RestOfLine(offset, 256);
    const std::size_t begin = std::min(text.find_first_not_of(" \t"), text.size());
    const std::string_view code = std::string_view(text).substr(begin);
    if (code.starts_with("import turtle") || code.starts_with("from turtle import")) {
      std::size_t end = code.size();
      while (end > 0 && IsBlank(static_cast<unsigned char>(code[end - 1]))) --end;
      return FindingNote{{line, begin + 1, begin + end}, Message{}};
    }
    const std::string rest = bytes_->Read(offset, 4096);
    const auto lineEnd = rest.find('\n');
    if (lineEnd == std::string::npos) break;
    offset += lineEnd + 1;
  }
  return std::nullopt;
}

// A file that is no plain text is one mistake, said once at its start: the rest is silenced.
void ProgramCheck::CheckFileForm() {
  const std::string start = bytes_->Read(0, 5);
  Finding finding{{1, 1, 1}, {}, Message{}, std::nullopt, std::nullopt};
  if (LooksLikeUtf16(start)) {
    finding.Kind = FindingKind::Utf16File;
    finding.Place.EndColumn = 2;
    finding.Text = Msg("This file cannot be read: save it as plain text.");
    finding.Note = FindingNote{
        finding.Place,
        Msg("Every letter has a zero byte beside it (UTF-16), so no command can be read.")};
  } else if (start.starts_with("{\\rtf") || start.starts_with("PK\x03\x04")) {
    // A word processor's file: RTF, or a document packed as a ZIP file (.docx, .odt).
    finding.Kind = FindingKind::WordProcessorFile;
    finding.Place.EndColumn = start.starts_with("PK") ? 2 : 5;
    finding.Text = Msg("This file is a word processor's document: save it as plain text.");
    finding.Note = FindingNote{
        finding.Place, Msg("Its formatting is read as commands, so the program does not run as "
                           "written.")};
  } else if (const auto python = PythonImport()) {
    finding.Kind = FindingKind::PythonProgram;
    finding.Place = python->Place;
    finding.Text = Msg("This is a Python program, but here commands look like f(100) and ri(90).");
    finding.Note = FindingNote{finding.Place, Msg("The rest of the file is not checked.")};
  } else if (const auto numbered = NumberedLines()) {
    finding.Kind = FindingKind::NumberedLines;
    finding.Place = numbered->Place;
    finding.Text = Msg("The lines are numbered: delete the numbers at their starts.");
    finding.Note = FindingNote{finding.Place, Msg("Each number is read as a word that does "
                                                  "nothing and uses up a ')'.")};
    numberedLines_ = true;
    finishing_ = true;
    Report(std::move(finding));
    finishing_ = false;
    return;
  } else {
    return;
  }
  // Said of the whole file, also where the run stops before its first word.
  finishing_ = true;
  Report(std::move(finding));
  finishing_ = false;
  silenced_ = true;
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
      Finding finding =
          At(WordSpan(), FindingKind::StrayBrace, Msg("'}' has no '{' before it: delete it."));
      finding.Note = NoteAt(WordSpan(), Msg("It does nothing, but it still uses up a ')'."));
      Report(std::move(finding));
    }
  }
  const int reportedBefore = reported_;
  if (!leftOver_) CheckWord(run);
  // A finding on a word that runs on into a p: that p is not carried out, which the finding says.
  if (reported_ > reportedBefore && !pastStop_ && WordRunsOn() &&
      word_[WordContinuation() - wordOffset_] == 'p') {
    penSwallowed_ = true;
  }
  afterUnknown_ = unknown_ || (leftOver_ && afterUnknown_);
  // Past the stop only the words are checked: the run draws nothing there.
  if (pastStop_) {
    ++wordsPastStop_;
    if (word_[0] == 'f') ++movesPastStop_;
    return;
  }
  if (word_[0] == 'f') FollowDrawing(run);
  if (word_[0] == 'p' && run.Canvas.Pen.Style != psClear) penEverDown_ = true;
  if (word_[0] == 'p' && run.Canvas.Pen.Style == psClear) {
    lastPenUp_ = wordOffset_;
    lastPenUpWidth_ = numberCount_ > 0 ? numbers_[0].Value : 0;
    lastPenUpExplained_ = reported_ > reportedBefore || leftOverFinding_.has_value();
  }
  if (word_[0] == 'c' && run.Canvas.Pen.Color == clWhite) lastWhite_ = wordOffset_;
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
    seen_ = seen_ || pen.Color != clWhite;
    return;
  }
  if (offPicture_) return;
  offPicture_ = true;
  const Span move = CommandSpan(wordOffset_);
  Finding finding =
      At(move, FindingKind::OffPicture,
         Msg("'{word}' moves the turtle off the picture: nothing of this move is seen.")
             .With("word", Shortened(move.Text)));
  // TRANSLATORS: the numbers are the turtle's places in pixels, (x, y) from the top left.
  finding.Note = NoteAt(move, Msg("The turtle goes from ({x1}, {y1}) to ({x2}, {y2}); the picture "
                                  "goes from (0, 0) to (699, 699).")
                                  .With("x1", from.X)
                                  .With("y1", from.Y)
                                  .With("x2", to.X)
                                  .With("y2", to.Y));
  Report(std::move(finding));
}

void ProgramCheck::StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) {
  // Past the stop the move limit ends the reading, and the real run has said how it ended.
  if (pastStop_) {
    pastStopCut_ = true;
    return;
  }
  outcome_.Stop = reason == Stop::MoveLimit ? RunEnd::MoveLimit : RunEnd::ParenCount;
  outcome_.StopCount = limit;
  const Span next = CommandSpan(offset);
  if (reason == Stop::MoveLimit) {
    if (leftOverFinding_) CompleteLeftOver(nullptr);
    if (wordsRead_ == 0 && limit <= 0) {
      nothingDrawnSaid_ = true;
      Report(At(next, FindingKind::NothingDrawn,
                Msg("The move limit is {number}, so nothing is drawn: make it more than 0.")
                    .With("number", limit)));
      return;
    }
    Finding finding =
        At(next, FindingKind::MoveLimitStop,
           Msg("The move limit, {number}, stops the program here.").With("number", limit));
    finding.Note = NoteAt(next, Msg("This command and those after it are not carried out."));
    Report(std::move(finding));
    return;
  }
  // The count of ")": the rest is read on, and the stop told once the whole text is read.
  ReportPendingParens(true);
  stop_ = StopPlace{limit, offset, next,
                    nextLeftOver_ || (afterUnknown_ && LooksLikeNumber(next.Text))};
  pastStop_ = true;
}

// The count of ")" ended the run: the note of the mistake that cost it a word says so; where no
// finding explains the stop, it is a finding of its own.
void ProgramCheck::ReportStop() {
  if (!stop_ || silenced_) return;  // a finding on the whole file says all
  const Span& next = stop_->Next;
  // A stop before nothing but the rest of a mistake already reported changes nothing more.
  if (stop_->BeforeLeftOver && wordsPastStop_ == 1) return;
  if (cause_) {
    auto explains = [&](const HeldFinding& held) {
      return held.Origin == cause_->Word && held.Found.Kind != FindingKind::WordCut;
    };
    const auto cause = std::find_if(held_.begin(), held_.end(), explains);
    if (cause != held_.end()) {
      std::optional<FindingNote>& note = cause->Found.Note;
      // What the mistake swallowed stays in its note, with the stop it leads to.
      if (note && std::strcmp(note->Text.Id, SwallowedMessage().Id) == 0) {
        Message both =
            Msg("It swallows '{word}' on line {line}, so the program stops early, at "
                "'{stop}' on line {stopLine}.");
        both.Arguments = note->Text.Arguments;
        note->Text = both.With("stop", Shortened(next.Text))
                         .With("stopLine", static_cast<std::int64_t>(next.Place.Line));
        return;
      }
      note = NoteAt(next, Msg("So the program has one ')' too few and stops early, "
                              "at '{word}' on line {line}.")
                              .With("word", Shortened(next.Text))
                              .With("line", static_cast<std::int64_t>(next.Place.Line)));
      return;
    }
  }
  if (wordsRead_ == wordsPastStop_) {
    nothingDrawnSaid_ = true;
    Finding finding =
        At(next, FindingKind::ParenCountStop,
           Msg("The program has no ')', so nothing runs: write commands like f(100)."));
    finding.Note = NoteAt(next, Msg("The program carries out one word for each ')' it has."));
    Report(std::move(finding));
    return;
  }
  // The word the run stops at, where a finding on it says what is wrong with it.
  const auto atStop = std::find_if(held_.begin(), held_.end(), [&](const HeldFinding& held) {
    return held.Origin == stop_->Offset && held.Found.Kind != FindingKind::WordCut;
  });
  if (atStop != held_.end()) {
    atStop->Found.Note = NoteAt(next, StopCountNote());
    return;
  }
  Finding finding = At(next, FindingKind::ParenCountStop, StopMessage());
  finding.Note = NoteAt(next, StopCountNote());
  Report(std::move(finding));
}

Message ProgramCheck::StopCountNote() const {
  return Msg("The program carries out one word for each ')', and it has {count}: '{word}' and all "
             "after it are left out.")
      .With("count", stop_->Count)
      .With("word", Shortened(stop_->Next.Text));
}

// Where the count of ')' ends the run: the first mistake that cost it a word, or the braces.
Message ProgramCheck::StopMessage() const {
  if (!cause_) {
    if (bracesRead_ > 0) {
      return Msg("The program stops here: each '{' and '}' it reads also uses up a ')'.");
    }
    return Msg("The program stops here: it has too few ')'.");
  }
  Message message;
  switch (cause_->Kind) {
    case CauseKind::Word:
      message = Msg("The program stops here because '{word}' on line {line} uses up a ')'.");
      break;
    case CauseKind::MissingParen:
      message = Msg("The program stops here: the ')' of '{word}' on line {line} is missing.");
      break;
    case CauseKind::WrongMark:
      message = Msg("The program stops here: on line {line}, '{word}' stands where ')' belongs.");
      break;
    case CauseKind::Character:
      message = Msg("The program stops here because of the character {word} on line {line}.");
      break;
  }
  return message.With("word", cause_->Text).With("line", static_cast<std::int64_t>(cause_->Line));
}

void ProgramCheck::ReportPendingParens(bool stopped) {
  for (HeldFinding& pending : pendingParens_) {
    pending.Found.Note =
        FindingNote{pending.Found.Place,
                    stopped ? Msg("So the program has one ')' too few and stops one word early.")
                            : Msg("A spare ')' later lets the program run to its end anyway.")};
    Report(std::move(pending.Found), pending.Origin);
  }
  pendingParens_.clear();
}

void ProgramCheck::ReportNothingDrawn() {
  // Numbered lines run as nothing: the finding on them says why.
  if (seen_ || nothingDrawnSaid_ || silenced_ || numberedLines_) return;
  if (drew_ && !lastWhite_) return;
  // The findings above may be why: said in a note, where nothing else is and the finding does
  // not name its cause itself.
  auto report = [&](Finding finding) {
    if (reported_ > 0 && !finding.Note) {
      finding.Note = FindingNote{finding.Place, Msg("The findings above may be why.")};
    }
    Report(std::move(finding));
  };
  const Span start{0, {1, 1}, ""};
  if (wordsRead_ == 0) {
    report(At(start, FindingKind::NothingDrawn,
              bytes_->Available() && bytes_->Size() == 0
                  ? Msg("The file is empty, so nothing is drawn.")
                  : Msg("The file holds no command, so nothing is drawn.")));
    return;
  }
  if (!firstMove_) {
    // Moves that the early stop left out, or that a hint writes: the note of the cause says so.
    if (movesPastStop_ > 0 || HintMoves()) return;
    report(At(start, FindingKind::NothingDrawn,
              Msg("No f is carried out, so the turtle never moves and nothing is drawn.")));
    return;
  }
  if ((!penEverDown_ || drawingMoves_ == 0) && lastPenUp_) {
    // The p that lifted the pen is what to change, unless a finding on it already says so.
    if (lastPenUpExplained_) return;
    const Span penUp = CommandSpan(*lastPenUp_);
    const std::string hint =
        "p(" + std::to_string(lastPenUpWidth_ < 0 ? -std::int64_t{lastPenUpWidth_} : 1) + ")";
    Finding finding = At(penUp, FindingKind::NothingDrawn,
                         Msg("'{word}' lifts the pen, so nothing is drawn: write {hint}.")
                             .With("word", Shortened(penUp.Text))
                             .With("hint", hint));
    if (penUp.Text.starts_with("p(") && penUp.Text.ends_with(")")) finding.Hint = hint;
    Report(std::move(finding));  // it names the cause itself
    return;
  }
  if (!penEverDown_) {
    if (penSwallowed_) return;  // the finding that swallowed the p says so
    Finding finding = At(*firstMove_, FindingKind::NothingDrawn,
                         Msg("The pen is up: put it down with p(1) before the first f."));
    finding.Note =
        NoteAt(*firstMove_, Msg("The turtle starts with its pen up, so nothing is drawn."));
    report(std::move(finding));
    return;
  }
  if (drew_ && lastWhite_) {
    const Span white = CommandSpan(*lastWhite_);
    Finding finding = At(white, FindingKind::NothingDrawn,
                         Msg("'{word}' makes the pen white, like the picture: nothing can be seen.")
                             .With("word", Shortened(white.Text)));
    if (white.Text.starts_with("c(") && white.Text.ends_with(")")) finding.Hint = "c(0,0,0)";
    Report(std::move(finding));  // it names the cause itself
    return;
  }
  if (offPicture_) return;  // said where the turtle went
  report(At(*firstMove_, FindingKind::NothingDrawn,
            Msg("Every move made with the pen down has length 0, so nothing is drawn.")));
}

// The text's last command without its ')', with nothing after it: the run ends before it or at
// it, and nothing later shows that its ')' is missing.
void ProgramCheck::ReportUnclosedEnd() {
  if (wordsRead_ == 0) return;
  const Span command = CommandSpan(wordOffset_);
  const std::string& text = command.Text;
  const std::size_t open = text.find('(');
  if (open == std::string::npos || open == 0 || text.find(')') != std::string::npos ||
      !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(open),
                   [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
    return;
  }
  const std::string after = bytes_->Read(command.SourceOffset + text.size(), 256);
  if (after.find_first_not_of(" \t\r\n") != std::string::npos) return;
  if (std::any_of(held_.begin(), held_.end(),
                  [&](const HeldFinding& held) { return held.Origin == wordOffset_; })) {
    return;
  }
  Finding finding = At(command, FindingKind::MissingParen,
                       Msg("'{word}' is missing its ')': write {hint}.")
                           .With("word", Shortened(text))
                           .With("hint", text + ")"));
  finding.Hint = text + ")";
  Report(std::move(finding));
}

void ProgramCheck::Finish() {
  if (leftOverFinding_) CompleteLeftOver(nullptr);
  ReportPendingParens(false);
  ReportUnclosedEnd();
  finishing_ = true;
  ReportStop();
  if (outcome_.Stop == RunEnd::End || (stop_ && !pastStopCut_)) {
    for (const std::uint64_t offset : openBraces_) {
      Report(At(SpanAt(offset, SourceEnd(offset, 1)), FindingKind::OpenBrace,
                Msg("'{' is never closed: add '}' after its commands.")));
    }
  }
  ReportNothingDrawn();
  Flush();
}

// Places and texts.

namespace {

FindingPlace PlaceOf(const SourcePlace& place, std::uint64_t length) {
  return {place.Line, place.Column, place.Column + std::max<std::uint64_t>(length, 1) - 1};
}

}  // namespace

Finding ProgramCheck::At(const Span& span, FindingKind kind, Message text) const {
  return {PlaceOf(span.Place, span.Text.size()), kind, std::move(text), std::nullopt, std::nullopt};
}

FindingNote ProgramCheck::NoteAt(const Span& span, Message text) {
  return {PlaceOf(span.Place, span.Text.size()), std::move(text)};
}

bool ProgramCheck::HintMoves() const {
  return std::any_of(held_.begin(), held_.end(), [](const HeldFinding& held) {
    return held.Found.Hint && held.Found.Hint->find("f(") != std::string::npos;
  });
}

Message ProgramCheck::SwallowedMessage() {
  return Msg("It swallows '{word}' on line {line}, which is not carried out.");
}

std::optional<FindingNote> ProgramCheck::SwallowedNote() const {
  if (!WordRunsOn()) return std::nullopt;
  const std::uint64_t continuation = WordContinuation();
  if (continuation == wordOffset_) return std::nullopt;
  const Span lost = CommandSpan(continuation);
  return NoteAt(lost, SwallowedMessage()
                          .With("word", Shortened(lost.Text))
                          .With("line", static_cast<std::int64_t>(lost.Place.Line)));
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
