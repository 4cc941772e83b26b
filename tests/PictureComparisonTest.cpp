// The comparison of a pupil's picture with the target: equivalent programs match, a figure
// turned, moved, resized or missing a side does not.
#include "PictureComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "support/DrawProgram.h"
#include "support/EquivalentFigures.h"

namespace {

// Every move made 10 % longer.
std::string Larger(const std::string& program) {
  std::string result;
  const std::regex move(R"(f\((\d+)\))");
  auto at = std::sregex_iterator(program.begin(), program.end(), move);
  std::size_t copied = 0;
  for (; at != std::sregex_iterator(); ++at) {
    result += program.substr(copied, at->position() - copied);
    result += "f(" + std::to_string(std::stoi((*at)[1]) * 11 / 10) + ")";
    copied = at->position() + at->length();
  }
  return result + program.substr(copied);
}

std::string WithoutLastSide(const std::string& program) {
  return program.substr(0, program.rfind("f("));
}

// Each ri(a) written as ri(a + 360), or as l(360 - a); only ri(90) where the figure has one.
std::string TurnsRewritten(const std::string& program, bool asLeft) {
  const bool hasRightAngle = program.find("ri(90)") != std::string::npos;
  std::string result;
  const std::regex turn(hasRightAngle ? R"(ri\((90)\))" : R"(ri\((\d+)\))");
  auto at = std::sregex_iterator(program.begin(), program.end(), turn);
  std::size_t copied = 0;
  for (; at != std::sregex_iterator(); ++at) {
    const int angle = std::stoi((*at)[1]);
    result += program.substr(copied, at->position() - copied);
    result += asLeft ? "l(" + std::to_string(360 - angle) + ")"
                     : "ri(" + std::to_string(angle + 360) + ")";
    copied = at->position() + at->length();
  }
  return result + program.substr(copied);
}

PictureDifference Compare(const std::string& target, const std::string& pupil,
                          const ComparisonSettings& settings = {}) {
  return ComparePictures(DrawProgram(target), DrawProgram(pupil), settings);
}

TEST(PictureComparison, TheSameStraightFigureDrawnAnotherWayMatches) {
  for (const Figure& figure : StraightFigures()) {
    for (const std::string& variant : figure.SameInAnotherWay) {
      const PictureDifference difference = Compare(figure.Program, variant);
      EXPECT_TRUE(difference.Matches) << figure.Name << ": " << variant << "\nmissing "
                                      << difference.Missing << ", extra " << difference.Extra;
    }
  }
}

// Where a rewritten turn leaves the turtle at a heading beyond -270 to 270, a move along an axis
// goes through the sine and cosine, whose tiny remainder the cut to a whole pixel can turn into
// a pixel: the staircase with l(270) ends 3 px lower, the circle and the spiral with ri(a + 360)
// drift a pixel here and there along the way. Those pictures differ from the target's, and are
// left out here; turtle-render(1) says so.
TEST(PictureComparison, ATurnWrittenAnotherWayMatches) {
  std::vector<Figure> figures = StraightFigures();
  figures.insert(figures.end(), CurvedFigures().begin(), CurvedFigures().end());
  const std::pair<std::string, bool> drifting[] = {
      {"staircase", true}, {"circle", false}, {"spiral", false}};
  for (const Figure& figure : figures) {
    for (const bool asLeft : {false, true}) {
      if (std::find(std::begin(drifting), std::end(drifting),
                    std::pair<std::string, bool>(figure.Name, asLeft)) != std::end(drifting)) {
        continue;
      }
      const std::string variant = TurnsRewritten(figure.Program, asLeft);
      ASSERT_NE(variant, figure.Program) << figure.Name;
      const PictureDifference difference = Compare(figure.Program, variant);
      EXPECT_TRUE(difference.Matches) << figure.Name << ": " << variant << "\nmissing "
                                      << difference.Missing << ", extra " << difference.Extra;
    }
  }
}

TEST(PictureComparison, AFigureTurnedMissingASideMovedOrLargerDoesNotMatch) {
  std::vector<Figure> figures = StraightFigures();
  figures.insert(figures.end(), CurvedFigures().begin(), CurvedFigures().end());
  for (const Figure& figure : figures) {
    const std::pair<const char*, std::string> wrong[] = {
        {"turned 5 degrees", "ri(5) " + figure.Program},
        {"missing a side", WithoutLastSide(figure.Program)},
        {"moved 10 px", "ri(90) f(10) l(90) " + figure.Program},
        {"10 % larger", Larger(figure.Program)},
    };
    for (const auto& [how, variant] : wrong) {
      const PictureDifference difference = Compare(figure.Program, variant);
      EXPECT_FALSE(difference.Matches) << figure.Name << " " << how << ": " << variant;
    }
  }
}

// Counted by hand: a 10-pixel line (the end pixel left out) against one 20 pixels long, 4 px
// to the side, at each tolerance.
TEST(PictureComparison, CountsMissingAndExtraPixelsWithinTheTolerance) {
  struct Case {
    int Tolerance;
    std::uint64_t Missing;
    std::uint64_t Extra;
  };
  const std::string target = "p(1) f(10)";
  const std::string pupil = "ri(90) f(4) l(90) p(1) f(20)";
  for (const Case& c : {Case{2, 10, 20}, Case{3, 10, 20}, Case{4, 0, 10}, Case{6, 0, 6}}) {
    const PictureDifference difference = Compare(target, pupil, {c.Tolerance, 5, false, 0});
    EXPECT_EQ(difference.Missing, c.Missing) << c.Tolerance;
    EXPECT_EQ(difference.Extra, c.Extra) << c.Tolerance;
  }
}

TEST(PictureComparison, ColourCountsOnlyWhereAsked) {
  const std::string red = "p(2) c(255,0,0) f(100) ri(90) f(100)";
  const std::string blue = "p(2) c(0,0,255) f(100) ri(90) f(100)";
  EXPECT_TRUE(Compare(red, blue).Matches);
  const PictureDifference coloured = Compare(red, blue, {2, 5, true, 2});
  EXPECT_FALSE(coloured.Matches);
  EXPECT_GT(coloured.Missing, 100u);
  EXPECT_GT(coloured.Extra, 100u);
  // Two colours drawn in the other order: where they meet the later lies on top.
  const std::string redThenBlue = "p(4) c(255,0,0) f(100) c(0,0,255) ri(90) f(100)";
  const std::string blueThenRed =
      "f(100) ri(90) f(100) l(180) p(4) c(0,0,255) f(100) c(255,0,0) l(90) f(100)";
  EXPECT_TRUE(Compare(redThenBlue, blueThenRed, {2, 5, true, 4}).Matches);
}

}  // namespace
