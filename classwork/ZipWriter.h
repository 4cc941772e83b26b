// A ZIP made in memory by libarchive, for the feedback that Moodle's "Upload multiple feedback
// files in a zip" takes: files by path (UTF-8, flagged so), deflated; the caller saves it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZipWriter {
 public:
  ZipWriter();
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  void Add(const std::string& path, std::string_view bytes);
  // The whole archive; nothing can be added after.
  std::vector<unsigned char> Finish();

 private:
  struct Archive;
  std::unique_ptr<Archive> archive_;
};
