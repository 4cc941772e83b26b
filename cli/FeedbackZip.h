// The feedback's files as one ZIP, where libarchive is the target's; elsewhere --feedback
// throws, saying so.
#pragma once

#include <string>
#include <vector>

struct FeedbackFile {
  std::string Path;
  std::string Bytes;
};

std::vector<unsigned char> FeedbackZip(const std::vector<FeedbackFile>& files);
