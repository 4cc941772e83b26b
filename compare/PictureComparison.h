// Whether a pupil's picture is the target's: the ink of each, widened by a tolerance, must cover
// the other's ink but for a few pixels. Equivalent programs can lie a whole side a pixel off,
// and this absorbs that while a figure turned, moved, resized or missing a side stays apart.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Bitmap.h"

struct InkMask;
class DistanceField;

// Beyond these a comparison says nothing: every picture would match.
inline constexpr int kLargestTolerance = 100;
inline constexpr int kLargestAllowance = 700 * 700;

struct ComparisonSettings {
  int Tolerance = 2;  // how far, in pixels, ink may lie from the other picture's (a disc)
  int Allowance = 5;  // how many pixels may be missing, and how many extra, for a match
  // Where colour counts, each exact colour is compared on its own too, widened further by the
  // widest pen of the target's program: where two colours meet, the later stroke lies on top.
  bool ColourCounts = false;
  int WidestPen = 0;
};

// A pixel's difference, as flags: where colour counts, one pixel can be both, the target's
// colour missing and the pupil's extra.
enum PixelDifference : std::uint8_t { kNoDifference = 0, kMissing = 1, kExtra = 2 };

struct PictureDifference {
  std::uint64_t Missing = 0;  // target ink that the pupil's ink does not cover
  std::uint64_t Extra = 0;    // pupil's ink that the target's does not cover
  bool Matches = false;
  int Width = 0;
  std::vector<std::uint8_t> Pixels;  // PixelDifference flags, rows top first

  bool MissingAt(int x, int y) const { return (Flags(x, y) & kMissing) != 0; }
  bool ExtraAt(int x, int y) const { return (Flags(x, y) & kExtra) != 0; }

 private:
  std::uint8_t Flags(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A target ready for many pupils' pictures: its ink, and how far each pixel lies from it, are
// worked out once.
class ComparisonTarget {
 public:
  ComparisonTarget(const TBitmap& target, const ComparisonSettings& settings);
  ~ComparisonTarget();

  // The picture must be of the target's size. A pixel counts once as missing, whether its ink
  // or its colour is what is missing there, and once as extra likewise.
  PictureDifference Compare(const TBitmap& pupil) const;

  // The target's ink and how far each pixel lies from it, as the comparison uses them.
  const InkMask& Ink() const;
  const DistanceField& Near() const;

 private:
  struct Prepared;  // the masks and distance fields, kept out of the callers' headers
  const TBitmap& target_;
  ComparisonSettings settings_;
  std::unique_ptr<Prepared> prepared_;
};

// One pupil's picture against the target.
PictureDifference ComparePictures(const TBitmap& target, const TBitmap& pupil,
                                  const ComparisonSettings& settings);
