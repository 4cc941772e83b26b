#include "CommandInterpreter.h"

#include "RunContext.h"
#include "TurtleCommands.h"
#include "Wrap.h"

namespace {

constexpr std::int32_t kCentre = 350;

// A conditional whose number is 0 passes over the text up to the first "{" and then up to the
// "}" that closes it; the passed-over text forms no words.
void Conditional(RunContext& run) {
  run.Reader.ReadNumber(run.LastNumber);
  if (run.LastNumber != 0) return;
  int c;
  do {
    c = run.Reader.GetChar();
  } while (c != '{' && c != TTextReader::kEnd);
  for (int depth = 1; depth > 0 && c != TTextReader::kEnd;) {
    c = run.Reader.GetChar();
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
}

struct DispatchEntry {
  char First;
  char Second;                  // '\0': only the first character is compared
  void (*Action)(RunContext&);  // nullptr: the word does nothing
};

// Tested in this order; "if" must come before any entry that "i" could match, "ri" stands
// on its own since "r" alone does nothing.
constexpr DispatchEntry kDispatch[] = {
    {'i', 'f', Conditional}, {'l', '\0', TurnLeft}, {'r', 'i', TurnRight}, {'{', '\0', nullptr},
    {'}', '\0', nullptr},    {'p', '\0', Pen},      {'f', '\0', Forward},  {'c', '\0', Colour},
};

void Dispatch(RunContext& run, const char* word) {
  for (const auto& entry : kDispatch) {
    if (word[0] == entry.First && (entry.Second == '\0' || word[1] == entry.Second)) {
      if (entry.Action) entry.Action(run);
      return;
    }
  }
}

}  // namespace

void CommandInterpreter::Run(const std::string& commandFileName, std::int32_t commandCount) {
  CommandReader reader(commandFileName);
  TCanvas& canvas = host_.Canvas();
  RunContext run{reader, host_, canvas, TurtleState{}, ColourComponents{}, 0};
  canvas.Pen.Style = psClear;
  canvas.MoveTo(kCentre, kCentre);

  for (std::int32_t wordCount = 0;; wordCount = WrapAdd(wordCount, 1)) {
    if (run.Turtle.MoveCount >= host_.MoveLimit()) return;
    if (wordCount >= commandCount) return;
    if (!reader.ReadWord()) return;
    Dispatch(run, reader.CurrentWord());
  }
}
