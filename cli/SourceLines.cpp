#include "SourceLines.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A line longer than this is not shown: nobody reads it on a terminal, and holding it would
// cost as much memory as the source.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;
// Where every kMarkEvery-th line begins is kept, so that going back to an earlier line reads
// from the mark before it rather than from the start.
constexpr std::uint64_t kMarkEvery = 1024;

class LineReader {
 public:
  explicit LineReader(std::string path) : path_(std::move(path)) {}
  ~LineReader() {
    if (file_) std::fclose(file_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  std::optional<std::string> Line(std::uint64_t number) {
    if (number == 0 || !Open()) return std::nullopt;
    if (number < line_ && !GoBackTo(number)) return std::nullopt;
    std::string line;
    bool tooLong = false;
    for (;;) {
      const int c = getc_unlocked(file_);
      if (c == EOF) {
        // The reader is left inside a line: the next look-up starts again from a mark.
        const bool found = line_ == number && !std::ferror(file_);
        line_ = UINT64_MAX;
        if (!found) return std::nullopt;
        break;
      }
      ++offset_;
      if (c == '\n') {
        ++line_;
        MarkLine();
        if (line_ > number) break;
      } else if (line_ == number) {
        if (line.size() < kLongestLine) {
          line.push_back(static_cast<char>(c));
        } else {
          tooLong = true;
        }
      }
    }
    if (tooLong) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the rest of a CR LF
    return line;
  }

 private:
  bool Open() {
    if (file_) return true;
    if (opened_) return false;
    opened_ = true;
    struct stat status;
    if (::stat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    file_ = std::fopen(path_.c_str(), "rb");
    if (file_) marks_.push_back(0);
    return file_ != nullptr;
  }
  bool GoBackTo(std::uint64_t number) {
    const std::size_t mark = std::min<std::size_t>((number - 1) / kMarkEvery, marks_.size() - 1);
    if (::fseeko(file_, static_cast<off_t>(marks_[mark]), SEEK_SET) != 0) return false;
    line_ = mark * kMarkEvery + 1;
    offset_ = marks_[mark];
    return true;
  }
  // Called when the reader has just passed into line line_.
  void MarkLine() {
    if ((line_ - 1) % kMarkEvery == 0 && (line_ - 1) / kMarkEvery == marks_.size()) {
      marks_.push_back(offset_);
    }
  }

  std::string path_;
  std::FILE* file_ = nullptr;
  bool opened_ = false;
  std::uint64_t line_ = 1;            // the line the reader stands at the start of (or in)
  std::uint64_t offset_ = 0;          // the reader's byte offset in the file
  std::vector<std::uint64_t> marks_;  // where lines 1, 1 + kMarkEvery, ... begin
};

}  // namespace

SourceLineLookup RegularFileLines(const std::string& path) {
  auto reader = std::make_shared<LineReader>(path);
  return [reader](std::uint64_t line) { return reader->Line(line); };
}
