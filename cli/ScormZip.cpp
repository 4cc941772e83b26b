// The package's files as one ZIP, by classwork's ZipWriter.
#include "ScormMaker.h"
#include "ZipWriter.h"

std::vector<unsigned char> ScormZip(const std::vector<PackageFile>& files) {
  ZipWriter zip;
  for (const PackageFile& file : files) zip.Add(file.Path, file.Bytes);
  return zip.Finish();
}
