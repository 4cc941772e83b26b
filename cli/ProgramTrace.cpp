#include "ProgramTrace.h"

#include <string_view>

#include "CheckText.h"
#include "RunContext.h"
#include "ShownSourceLine.h"
#include "Wrap.h"

void ProgramTrace::WordRead(std::uint64_t offset, const char* word, bool cut) {
  wordOffset_ = offset;
  word_ = word;  // the reader's word buffer, unchanged until the next word
  cut_ = cut;
  numberCount_ = 0;
}

void ProgramTrace::Number(int, std::int32_t value, bool) {
  if (numberCount_ < 3) numbers_[numberCount_++] = value;
}

void ProgramTrace::WordDone(const RunContext& run) {
  const SourcePlace place = map_.At(wordOffset_);
  // Written as the check's text report writes a word, so that the trace is UTF-8 whatever the
  // file holds (a UTF-16 file's bytes, a control character): <XX> for a byte that is no UTF-8.
  // A word cut at its 255th byte may end inside a letter of several bytes: it is shown without
  // that letter's first bytes, so that the trace never holds half a letter.
  std::string_view word = word_;
  if (cut_) word = word.substr(0, WholeLettersLength(word));
  const std::string shown = ShowSourceText(word);
  std::fprintf(out_, "%s:%llu:%llu\t%s", source_.c_str(),
               static_cast<unsigned long long>(place.Line),
               static_cast<unsigned long long>(place.Column), shown.c_str());
  for (int i = 0; i < numberCount_; ++i) std::fprintf(out_, " %d", numbers_[i]);
  // The point the canvas is given: the centre plus the offsets, as 32-bit values.
  const TPen& pen = run.Canvas.Pen;
  std::fprintf(out_, "\t%d,%d\t%d\t", WrapAdd(run.Turtle.OffsetX, 350),
               WrapAdd(run.Turtle.OffsetY, 350), run.Turtle.Heading);
  if (pen.Style == psClear) {
    std::fputs("up", out_);
  } else {
    std::fprintf(out_, "down %d", pen.Width());
  }
  std::fprintf(out_, "\t#%02x%02x%02x\n", pen.Color & 0xFF, (pen.Color >> 8) & 0xFF,
               (pen.Color >> 16) & 0xFF);
}

void ProgramTrace::Finish() {
  std::fprintf(out_, "%s\tstop\t", source_.c_str());
  if (!stop_) {
    std::fputs("end\n", out_);
  } else {
    std::fprintf(out_, "%s %d\n", *stop_ == Stop::MoveLimit ? "move-limit" : "paren-count",
                 stopLimit_);
  }
}
