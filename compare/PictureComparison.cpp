/*
 * Compares the ink of two pictures in both directions: target ink with no pupil's ink in reach is
 * missing, and pupil's ink with no target ink in reach is extra. The constructor prepares the
 * target's masks and distance fields, so that a comparison works out only the pupil's. Every pass
 * sets flags in one byte per pixel, and these are counted once at the end, so a pixel marked by
 * several passes still counts once of each kind.
 */
#include "PictureComparison.h"

#include <algorithm>

#include "DistanceField.h"
#include "InkMask.h"

namespace {

// Marks with `mark` every pixel of `ink` that lies farther than radius from the other ink.
void MarkUncovered(const InkMask& ink, const DistanceField& other, int radius, PixelDifference mark,
                   std::vector<std::uint8_t>& pixels) {
  for (std::size_t at = 0; at < ink.Ink.size(); ++at) {
    // One index serves the mask, the field and the flags, so all three must be of the same size.
    // The flag is added with |= to keep one set by an earlier pass.
    if (ink.Ink[at] && !other.Within(at, radius)) pixels[at] |= mark;
  }
}

// The target's ink of one colour, and how far each pixel lies from it.
struct ColourInk {
  TColor Colour;
  InkMask Ink;
  DistanceField Near;
};

}  // namespace

struct ComparisonTarget::Prepared {
  InkMask Ink;
  DistanceField Near;
  std::vector<ColourInk> Colours;  // where colour counts
};

// Only a reference to the target is kept, so the bitmap must outlive this object.
ComparisonTarget::ComparisonTarget(const TBitmap& target, const ComparisonSettings& settings)
    : target_(target), settings_(settings) {
  InkMask ink = InkOf(target);
  // The field must be built before the next statement moves the mask away.
  DistanceField near(ink);
  prepared_.reset(new Prepared{std::move(ink), std::move(near), {}});
  if (!settings.ColourCounts) return;
  for (TColor colour : InkColours(target)) {
    InkMask colourInk = InkOfColour(target, colour);
    DistanceField colourNear(colourInk);
    prepared_->Colours.push_back({colour, std::move(colourInk), std::move(colourNear)});
  }
}

// Defined here because unique_ptr needs the whole of Prepared to delete it.
ComparisonTarget::~ComparisonTarget() = default;

const InkMask& ComparisonTarget::Ink() const {
  return prepared_->Ink;
}

const DistanceField& ComparisonTarget::Near() const {
  return prepared_->Near;
}

PictureDifference ComparisonTarget::Compare(const TBitmap& pupil) const {
  PictureDifference difference;
  difference.Width = target_.Width();
  difference.Pixels.assign(static_cast<std::size_t>(target_.Width()) * target_.Height(),
                           kNoDifference);
  const InkMask drawn = InkOf(pupil);
  MarkUncovered(prepared_->Ink, DistanceField(drawn), settings_.Tolerance, kMissing,
                difference.Pixels);
  MarkUncovered(drawn, prepared_->Near, settings_.Tolerance, kExtra, difference.Pixels);
  if (settings_.ColourCounts) {
    // Where two colours meet, the later stroke lies on top, up to a pen's width.
    const int radius = settings_.Tolerance + settings_.WidestPen;
    for (const ColourInk& wanted : prepared_->Colours) {
      const InkMask drawnColour = InkOfColour(pupil, wanted.Colour);
      MarkUncovered(wanted.Ink, DistanceField(drawnColour), radius, kMissing, difference.Pixels);
      MarkUncovered(drawnColour, wanted.Near, radius, kExtra, difference.Pixels);
    }
    // A colour the target does not have is extra wherever the pupil put it.
    for (TColor colour : InkColours(pupil)) {
      const bool known =
          std::any_of(prepared_->Colours.begin(), prepared_->Colours.end(),
                      [colour](const ColourInk& ink) { return ink.Colour == colour; });
      // Colours are compared exactly, so a shade one step off a target's colour counts as unknown.
      if (known) continue;
      const InkMask drawnColour = InkOfColour(pupil, colour);
      for (std::size_t at = 0; at < drawnColour.Ink.size(); ++at) {
        if (drawnColour.Ink[at]) difference.Pixels[at] |= kExtra;
      }
    }
  }
  for (std::uint8_t pixel : difference.Pixels) {
    difference.Missing += (pixel & kMissing) != 0;
    difference.Extra += (pixel & kExtra) != 0;
  }
  // The allowance holds for each kind alone: at 5, a picture with 5 missing and 5 extra matches,
  // one with 6 missing does not.
  difference.Matches = difference.Missing <= static_cast<std::uint64_t>(settings_.Allowance) &&
                       difference.Extra <= static_cast<std::uint64_t>(settings_.Allowance);
  return difference;
}

PictureDifference ComparePictures(const TBitmap& target, const TBitmap& pupil,
                                  const ComparisonSettings& settings) {
  return ComparisonTarget(target, settings).Compare(pupil);
}
