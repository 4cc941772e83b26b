// Pictures beyond BMP: PNG holds the bitmap's pixels exactly; SVG and PDF hold the strokes of
// the run over the pixels they drew, clipped before they reach cairo.
#include <cairo.h>
#include <gtest/gtest.h>

#include <regex>

#include "PngFile.h"
#include "StrokeRecording.h"
#include "TurtleRun.h"
#include "VectorPicture.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace {

// Runs the program on a host whose strokes are recorded.
StrokeRecording Draw(const std::string& program, TestHost& host) {
  // The recording fills only through this callback, so it has to be set before the run starts:
  // each stroke the canvas reports during RunTurtleProgram is added in the order drawn.
  StrokeRecording strokes;
  host.canvas.OnStroke = [&](const TStroke& stroke) { strokes.Add(stroke); };
  TempFolder folder;
  WriteBytes(folder / "s.txt", program);
  RunTurtleProgram({folder / "s.txt", folder / "data.txt"}, host, nullptr);
  return strokes;
}

// The page has the size of the bitmap in these tests, so coordinates in the SVG can be read as
// pixel positions.
std::string Svg(const StrokeRecording& strokes) {
  const auto file = EncodeVectorPicture(strokes, VectorFormat::Svg, 700, 700);
  return {file.begin(), file.end()};
}

// Both colours have a different value in each channel, so channels swapped on the way out or back
// would show up as differences.
TEST(PictureExport, PngReadBackHasTheBitmapsPixels) {
  TestHost host;
  Draw("p(3) c(255,128,1) ri(33) f(200) c(1,2,3) p(1) l(100) f(150)", host);
  const auto file = EncodePng(host.bitmap);
  std::size_t at = 0;
  // cairo takes a plain function pointer, so this lambda may capture nothing: the bytes and the
  // read position reach it through the closure argument, as a pair of pointers.
  auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto* state = static_cast<std::pair<const std::vector<unsigned char>*, std::size_t*>*>(closure);
    const auto& bytes = *state->first;
    std::size_t& position = *state->second;
    // A request past the end turns into a read error, which the surface then carries as its
    // status, instead of a copy from beyond the vector.
    if (position + length > bytes.size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(bytes.begin() + static_cast<long>(position), length, data);
    position += length;
    return CAIRO_STATUS_SUCCESS;
  };
  std::pair<const std::vector<unsigned char>*, std::size_t*> state{&file, &at};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(read, &state);
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(png), 700);
  ASSERT_EQ(cairo_image_surface_get_height(png), 700);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  int differences = 0;
  for (int y = 0; y < 700; ++y) {
    // The stride counts bytes and may be more than four times the width, so the row is found on
    // the byte pointer before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < 700; ++x) {
      // The top byte holds no colour here, so it is masked off on both sides; each pixel that
      // differs adds 1.
      differences += (row[x] & 0xFFFFFF) != (host.bitmap.Row(y)[x] & 0xFFFFFF);
    }
  }
  cairo_surface_destroy(png);
  EXPECT_EQ(differences, 0);
  // Two blank pictures would agree as well, so the drawing must have left ink.
  EXPECT_GT(InkedPixels(host.bitmap), 500);
}

TEST(PictureExport, SvgPageAndStrokesOverThePixelsTheyDrew) {
  TestHost host;
  const std::string svg =
      Svg(Draw("p(1) f(100) ri(90) f(50) c(255,0,0) f(10) p(2) f(10) p(0) f(10) p(1) f(5)", host));
  EXPECT_NE(svg.find("viewBox=\"0 0 700 700\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"700\" height=\"700\""), std::string::npos);
  // One path for each run of strokes with the same pen; odd widths through pixel centres, even
  // widths half a pixel up and left; a lifted pen breaks the path.
  const std::regex path("<path style=\"([^\"]*)\" d=\"([^\"]*)\"");
  std::vector<std::pair<std::string, std::string>> paths;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    paths.emplace_back((*it)[1], (*it)[2]);
  }
  // The first two moves share a pen and make one path; the red pen, the pen 2 wide and the move
  // after the lifted pen begin one each.
  ASSERT_EQ(paths.size(), 4u) << svg;
  EXPECT_EQ(paths[0].second, "M 350.5 350.5 L 350.5 250.5 L 400.5 250.5 ");
  EXPECT_NE(paths[0].first.find("stroke-width:1;"), std::string::npos);
  EXPECT_NE(paths[0].first.find("stroke-linecap:round;stroke-linejoin:round;"), std::string::npos);
  EXPECT_NE(paths[0].first.find("stroke:rgb(0%,0%,0%)"), std::string::npos);
  EXPECT_EQ(paths[1].second, "M 400.5 250.5 L 410.5 250.5 ");
  EXPECT_NE(paths[1].first.find("stroke:rgb(100%,0%,0%)"), std::string::npos);
  EXPECT_EQ(paths[2].second, "M 410 250 L 420 250 ");
  EXPECT_NE(paths[2].first.find("stroke-width:2;"), std::string::npos);
  // The move with p(0) takes the turtle from 420 to 430 and leaves no path of its own.
  EXPECT_EQ(paths[3].second, "M 430.5 250.5 L 435.5 250.5 ");
}

TEST(PictureExport, FarAndHugeStrokesAreClippedBeforeCairo) {
  StrokeRecording strokes;
  strokes.Add({{350, 350}, {2000000000, 350}, 1, 0});
  strokes.Add({{-2000000000, -2000000000}, {2000000000, 2000000000}, 2147483647, 0xFF});
  strokes.Add({{-2000000000, 5}, {-2000000000, 600}, 3, 0});  // far outside: nothing
  const std::string svg = Svg(strokes);
  const std::regex path(" d=\"([^\"]*)\"");
  std::vector<std::string> ds;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    ds.push_back((*it)[1]);
  }
  ASSERT_EQ(ds.size(), 2u) << svg;
  // The ends lie half the stroke's width plus 1 beyond the page: 700 + 0.5 + 1 = 701.5 here, and
  // 700 + 2000 + 1 = 2701 for the stroke whose width is cut to 4000.
  EXPECT_EQ(ds[0], "M 350.5 350.5 L 701.5 350.5 ");
  EXPECT_EQ(ds[1], "M -2001 -2001 L 2701 2701 ");
  EXPECT_NE(svg.find("stroke-width:4000;"), std::string::npos);
}

TEST(PictureExport, PdfIsOneSevenHundredPointPage) {
  TestHost host;
  const auto file = EncodeVectorPicture(Draw("p(4) f(100)", host), VectorFormat::Pdf, 700, 700);
  const std::string pdf(file.begin(), file.end());
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 700 700 ]"), std::string::npos);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST(PictureExport, StrokesJoinWhileThePenStaysAndTheyMeet) {
  StrokeRecording strokes;
  strokes.Add({{0, 0}, {10, 0}, 0, 0});
  strokes.Add({{10, 0}, {10, 10}, 1, 0});   // widths 0 and 1 draw alike
  strokes.Add({{10, 10}, {10, 10}, 1, 0});  // a one-pixel line to where it is draws nothing
  strokes.Add({{20, 20}, {30, 20}, 1, 0});  // starts elsewhere
  strokes.Add({{30, 20}, {30, 20}, 5, 0});  // a wide dot
  ASSERT_EQ(strokes.Paths().size(), 3u);
  // Three points, (0,0), (10,0) and (10,10): the one-pixel line to where it already is adds none.
  EXPECT_EQ(strokes.Paths()[0].Count, 3u);
  EXPECT_EQ(strokes.Paths()[1].Count, 2u);
  // The dot begins where the second path ends, but its other width gives it a path of its own.
  EXPECT_EQ(strokes.Paths()[2].Width, 5);
}

}  // namespace
