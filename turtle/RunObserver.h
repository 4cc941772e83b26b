// What the renderer's --check and --trace follow of a run: every word the interpreter reads,
// the numbers its command used and what became of them, and why the run stopped. A plain run
// has no observer and pays one null test per word and per number.
#pragma once

#include <cstdint>

struct RunContext;

class RunObserver {
 public:
  enum class Stop { MoveLimit, WordCount };

  virtual ~RunObserver() = default;
  // A word was read; offset is where it begins in the command file. A word longer than 255
  // characters is cut.
  virtual void WordRead(std::uint64_t offset, const char* word, bool cut) = 0;
  // No command begins with the word read last: it did nothing.
  virtual void UnknownWord() = 0;
  // The command's number `which` (from 0): read, or missing so that `value` was kept.
  virtual void Number(int which, std::int32_t value, bool read) = 0;
  // Told just before Number: where in the command file the read began, past white space, and
  // where it ended (the same place when nothing was read).
  virtual void NumberPlace(std::uint64_t /*begin*/, std::uint64_t /*end*/) {}
  // A colour component outside 0..255 was limited.
  virtual void ComponentLimited(std::int32_t value, std::int32_t limited) = 0;
  // A conditional with 0 passed over text: whether a "{" came right after its number, and
  // whether the file ended before the block closed.
  virtual void PassedOver(bool blockFollows, bool endReached) = 0;
  // The word read last has been carried out; the run as it stands now.
  virtual void WordDone(const RunContext& run) = 0;
  // Told just before StoppedBefore when the count of ")" stopped the run: how many words the
  // command file still holds, its numbers read as words too.
  virtual void WordsLeftUnread(std::uint64_t /*count*/) {}
  // The run stopped with words left; offset is where the first of them begins.
  virtual void StoppedBefore(Stop reason, std::int32_t limit, std::uint64_t offset) = 0;
  // Whether, once the count of ")" has stopped the run, the rest is read on as the run would
  // read it with ")" enough, its words told as any others (after StoppedBefore, and without
  // WordsLeftUnread): a check sees the whole program so. What is drawn there goes to a picture
  // of its own, and the move limit still applies.
  virtual bool ReadsPastTheStop() const { return false; }
};
