// The lines of a listing, held as the file's bytes and the start of every 256th line, so that a
// million lines cost little more memory than the file itself and load in one pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TMemoLines {
 public:
  // The most text a listing takes: the command file of a 100 MB program with room to spare,
  // while what it holds stays within a few hundred MB.
  static constexpr std::size_t kDefaultCapacity = std::size_t{256} << 20;
  static constexpr const char* kTooLargeMessage = "Text exceeds memo capacity";

  // Replaces all lines with those of the file. Throws EFOpenError ("Cannot open file %s") or
  // EInvalidOperation ("Text exceeds memo capacity") before anything is read, and the lines
  // stay as they were; a read that fails part-way, or a file that grows past its size meanwhile,
  // leaves the listing empty.
  void LoadFromFile(const std::string& fileName);
  void Clear();

  std::size_t Count() const { return count_; }
  // Line i without its line break (CR LF or LF).
  std::string_view operator[](std::size_t i) const;
  // Lines first to end - 1 as the file holds them, line breaks included: one piece of memory.
  std::string_view LinesText(std::size_t first, std::size_t end) const;
  // The line with the most bytes.
  std::size_t LongestLine() const { return longestLine_; }

  std::size_t Capacity = kDefaultCapacity;

 private:
  static constexpr std::size_t kLinesPerIndexEntry = 256;

  std::size_t LineStart(std::size_t i) const;  // the text's size for i == Count()
  std::size_t NextLineStart(std::size_t start) const;
  void Index();

  // Memory for the text with its pages mapped in one go, which is much quicker than taking a
  // page fault for every 4 KB that the read fills.
  class Buffer {
   public:
    explicit Buffer(std::size_t size = 0);
    ~Buffer();
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

   private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
  };

  Buffer buffer_;  // kept from one load to the next while it is big enough
  std::size_t size_ = 0;
  std::vector<std::size_t> index_;  // start of line 0, 256, 512, ...
  std::size_t count_ = 0;
  std::size_t longest_ = 0;
  std::size_t longestLine_ = 0;
};
