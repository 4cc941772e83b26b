#include "PictureComparison.h"

#include <algorithm>

#include "DistanceField.h"
#include "InkMask.h"

namespace {

// Marks as `mark` every pixel of `ink` that lies farther than radius from the other ink.
void MarkUncovered(const InkMask& ink, const InkMask& other, int radius, PixelDifference mark,
                   std::vector<std::uint8_t>& pixels) {
  const DistanceField near(other);
  std::size_t at = 0;
  for (int y = 0; y < ink.Height; ++y) {
    for (int x = 0; x < ink.Width; ++x, ++at) {
      if (ink.Ink[at] && !near.Within(x, y, radius)) pixels[at] |= mark;
    }
  }
}

void MarkColourDifferences(const TBitmap& target, const TBitmap& pupil, int radius,
                           std::vector<std::uint8_t>& pixels) {
  const std::vector<TColor> targetColours = InkColours(target);
  for (TColor colour : targetColours) {
    const InkMask wanted = InkOfColour(target, colour);
    const InkMask drawn = InkOfColour(pupil, colour);
    MarkUncovered(wanted, drawn, radius, kMissing, pixels);
    MarkUncovered(drawn, wanted, radius, kExtra, pixels);
  }
  // A colour the target does not have is extra wherever the pupil put it.
  for (TColor colour : InkColours(pupil)) {
    if (std::find(targetColours.begin(), targetColours.end(), colour) != targetColours.end()) {
      continue;
    }
    const InkMask drawn = InkOfColour(pupil, colour);
    for (std::size_t at = 0; at < drawn.Ink.size(); ++at) {
      if (drawn.Ink[at]) pixels[at] |= kExtra;
    }
  }
}

}  // namespace

PictureDifference ComparePictures(const TBitmap& target, const TBitmap& pupil,
                                  const ComparisonSettings& settings) {
  PictureDifference difference;
  difference.Width = target.Width();
  difference.Pixels.assign(static_cast<std::size_t>(target.Width()) * target.Height(),
                           kNoDifference);
  const InkMask wanted = InkOf(target);
  const InkMask drawn = InkOf(pupil);
  MarkUncovered(wanted, drawn, settings.Tolerance, kMissing, difference.Pixels);
  MarkUncovered(drawn, wanted, settings.Tolerance, kExtra, difference.Pixels);
  if (settings.ColourCounts) {
    MarkColourDifferences(target, pupil, settings.Tolerance + settings.WidestPen,
                          difference.Pixels);
  }
  for (std::uint8_t pixel : difference.Pixels) {
    difference.Missing += (pixel & kMissing) != 0;
    difference.Extra += (pixel & kExtra) != 0;
  }
  difference.Matches = difference.Missing <= static_cast<std::uint64_t>(settings.Allowance) &&
                       difference.Extra <= static_cast<std::uint64_t>(settings.Allowance);
  return difference;
}
