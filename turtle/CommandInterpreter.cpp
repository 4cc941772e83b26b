#include "CommandInterpreter.h"

#include <iterator>
#include <limits>

#include "CommandWords.h"
#include "RunContext.h"
#include "TurtleCommands.h"
#include "Wrap.h"

namespace {

constexpr std::int32_t kCentre = 350;

// A conditional whose number is 0 passes over the text up to the first "{" and then up to the
// "}" that closes it; the passed-over text forms no words.
void Conditional(RunContext& run) {
  ReadCommandNumber(run, 0, run.LastNumber);
  if (run.LastNumber != 0) return;
  // Only white space lies between the number and a "{" that follows it, so looking past it
  // changes nothing of what is passed over.
  const bool blockFollows = run.Observer && run.Reader.PeekPastWhiteSpace() == '{';
  int c;
  do {
    c = run.Reader.GetChar();
  } while (c != '{' && c != TTextReader::kEnd);
  for (int depth = 1; depth > 0 && c != TTextReader::kEnd;) {
    c = run.Reader.GetChar();
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
  if (run.Observer) run.Observer->PassedOver(blockFollows, c == TTextReader::kEnd);
}

// What each command does, in the order of CommandWord; nullptr: the word does nothing.
constexpr void (*kActions[])(RunContext&) = {Conditional, TurnLeft, TurnRight, nullptr, nullptr,
                                             Pen,         Forward,  Colour,    nullptr};
static_assert(std::size(kActions) == static_cast<std::size_t>(CommandWord::Unknown) + 1);

void Dispatch(RunContext& run, const char* word) {
  const CommandWord command = CommandWordOf(word);
  if (command == CommandWord::Unknown) {
    if (run.Observer) run.Observer->UnknownWord();
    return;
  }
  if (const auto action = kActions[static_cast<std::size_t>(command)]) action(run);
}

// Tells the observer where the words that a limit leaves unread begin, if there are any, and
// after the count of ")", how many there are.
void StoppedBefore(RunContext& run, RunObserver::Stop reason, std::int32_t limit) {
  if (!run.Observer || !run.Reader.ReadWord()) return;
  const std::uint64_t offset = run.Reader.WordOffset();
  if (reason == RunObserver::Stop::WordCount) {
    std::uint64_t left = 1;
    while (run.Reader.ReadWord()) ++left;
    run.Observer->WordsLeftUnread(left);
  }
  run.Observer->StoppedBefore(reason, limit, offset);
}

void ObservedWord(RunContext& run) {
  run.Observer->WordRead(run.Reader.WordOffset(), run.Reader.CurrentWord(), run.Reader.WordCut());
  Dispatch(run, run.Reader.CurrentWord());
  run.Observer->WordDone(run);
}

void ReadPastTheStop(RunContext& run, std::int32_t commandCount);

// The word loop, once with an observer told of every word and once without, so a plain run
// tests for none.
template <bool kObserved>
void RunWords(RunContext& run, std::int32_t commandCount) {
  for (std::int32_t wordCount = 0;; wordCount = WrapAdd(wordCount, 1)) {
    if (const std::int32_t moveLimit = run.Host.MoveLimit(); run.Turtle.MoveCount >= moveLimit) {
      return StoppedBefore(run, RunObserver::Stop::MoveLimit, moveLimit);
    }
    if (wordCount >= commandCount) {
      if constexpr (kObserved) {
        if (run.Observer->ReadsPastTheStop()) return ReadPastTheStop(run, commandCount);
      }
      return StoppedBefore(run, RunObserver::Stop::WordCount, commandCount);
    }
    if (!run.Reader.ReadWord()) return;
    if constexpr (kObserved) {
      ObservedWord(run);
    } else {
      Dispatch(run, run.Reader.CurrentWord());
    }
  }
}

// The rest of the words as the run would read them with ")" enough, drawn from where the turtle
// stopped on a picture of its own. Nobody sees that picture: one pixel keeps the strokes cheap,
// as the lines are clipped to it.
void ReadPastTheStop(RunContext& run, std::int32_t commandCount) {
  if (!run.Reader.ReadWord()) return;
  run.Observer->StoppedBefore(RunObserver::Stop::WordCount, commandCount, run.Reader.WordOffset());
  TBitmap picture(1, 1);
  TCanvas canvas(picture);
  canvas.Pen = run.Canvas.Pen;
  canvas.MoveTo(run.Canvas.PenPos().X, run.Canvas.PenPos().Y);
  RunContext past{run.Reader, run.Host,       canvas,      run.Turtle,
                  run.Colour, run.LastNumber, run.Observer};
  ObservedWord(past);
  RunWords<true>(past, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

void ReadObservedNumber(RunContext& run, int which, std::int32_t& destination) {
  // The white space that the read would pass over is passed over first, so that the number's
  // place is where its first character stands.
  run.Reader.PeekPastWhiteSpace();
  const std::uint64_t begin = run.Reader.Offset();
  const bool read = run.Reader.ReadNumber(destination);
  run.Observer->NumberPlace(begin, read ? run.Reader.NumberEnd() : begin);
  run.Observer->Number(which, destination, read);
}

void CommandInterpreter::Run(const std::string& commandFileName, std::int32_t commandCount) {
  CommandReader reader(commandFileName);
  Run(reader, commandCount);
}

void CommandInterpreter::Run(std::span<const unsigned char> commandFile,
                             std::int32_t commandCount) {
  CommandReader reader(commandFile);
  Run(reader, commandCount);
}

void CommandInterpreter::Run(CommandReader& reader, std::int32_t commandCount) {
  TCanvas& canvas = host_.Canvas();
  RunContext run{reader, host_, canvas, TurtleState{}, ColourComponents{}, 0, observer_};
  canvas.Pen.Style = psClear;
  canvas.MoveTo(kCentre, kCentre);
  if (observer_) {
    reader.TrackPlaces();
    RunWords<true>(run, commandCount);
  } else {
    RunWords<false>(run, commandCount);
  }
}
