/*
 * Packs the files into one ZIP, in the order given.
 */
#include "FeedbackZip.h"

#include "ZipWriter.h"

std::vector<unsigned char> FeedbackZip(const std::vector<FeedbackFile>& files) {
  ZipWriter zip;
  for (const FeedbackFile& file : files) zip.Add(file.Path, file.Bytes);
  return zip.Finish();
}
