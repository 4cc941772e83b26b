// For the page's tests: a target as a printed worksheet shows it (a PNG of its 70 mm square at
// 700 px), its light colours (the grid, the start's mark) made white as a printer's picture of
// the page keeps the ink alone, judged against the task file's target by the task's own
// comparison. Prints {"matches":…,"missing":…,"extra":…}; the status is 1 when it cannot read
// either file.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Exception.h"
#include "PictureComparison.h"
#include "PngFile.h"
#include "TaskFiles.h"

namespace {

TBitmap InkOf(const DecodedPng& square) {
  TBitmap picture;
  for (int y = 0; y < std::min(square.Height, picture.Height()); ++y) {
    for (int x = 0; x < std::min(square.Width, picture.Width()); ++x) {
      const TPixel pixel = square.Pixels[static_cast<std::size_t>(y) * square.Width + x];
      const TPixel lightest = std::min({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
      picture.Row(y)[x] = lightest >= 0xB0 ? ColorToPixel(clWhite) : pixel;
    }
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: judge-printed-target TASK SQUARE.png\n";
    return 2;
  }
  try {
    const Task task = ReadTasksAt(argv[1]).at(0);
    std::ifstream png(argv[2], std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(png), {}};
    const PictureDifference difference =
        ComparePictures(task.Target, InkOf(DecodePng(bytes)), task.Settings);
    std::cout << "{\"matches\":" << (difference.Matches ? "true" : "false")
              << ",\"missing\":" << difference.Missing << ",\"extra\":" << difference.Extra
              << "}\n";
    return 0;
  } catch (const Exception& error) {
    std::cerr << error.Message() << '\n';
    return 1;
  }
}
