#include "WorksheetPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "CairoStream.h"
#include "Exception.h"
#include "TextLines.h"
#include "WorksheetLayout.h"

namespace {

struct Rgb {
  double Red, Green, Blue;
};

// Light, each component at least 0.7: the ink stands out over them, and a picture of the page
// whose light colours are made white keeps the ink alone, but for the palest pens.
constexpr Rgb kGrid{0.82, 0.86, 0.90};
constexpr Rgb kBorder{0.72, 0.77, 0.82};
constexpr Rgb kStartMarker{0.96, 0.72, 0.72};
constexpr double kRuleGrey = 0.6;
constexpr double kGridLine = 0.3;  // in points, as the rules and the border below
constexpr double kBorderLine = 0.6;
constexpr double kRuleLine = 0.4;
// The turtle at the start, a triangle pointing where it heads (up), its centre on the start.
constexpr double kMarkerHeight = 42;  // in pixels of the target
constexpr double kMarkerHalfBase = 15;

void SetColour(cairo_t* cr, const Rgb& colour) {
  cairo_set_source_rgb(cr, colour.Red, colour.Green, colour.Blue);
}

void SelectStyle(cairo_t* cr, TextStyle style) {
  const TextLook& look = LookOf(style);
  cairo_select_font_face(cr, look.Family, CAIRO_FONT_SLANT_NORMAL,
                         look.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, look.Size);
}

// Each character's advance, measured once per style in the fonts the page is drawn with.
class Advances {
 public:
  explicit Advances(cairo_t* cr) : cr_(cr) {}

  double operator()(TextStyle style, char32_t point) {
    const auto [known, added] = known_.try_emplace({style, point}, 0.0);
    if (added) {
      SelectStyle(cr_, style);
      cairo_text_extents_t extents;
      cairo_text_extents(cr_, Utf8Of(point).c_str(), &extents);
      known->second = extents.x_advance;
    }
    return known->second;
  }

 private:
  cairo_t* cr_;
  std::map<std::pair<TextStyle, char32_t>, double> known_;
};

// The target's ink as rectangles, a row's run of one colour each, so that the grid shows between
// its strokes and any rasterizer gives back its pixels exactly where they fall on whole ones
// (an image with a transparent ground is resampled at its edges by some).
void DrawInk(cairo_t* cr, const TBitmap& target) {
  struct Run {
    int X, Y, Length;
  };
  std::map<TPixel, std::vector<Run>> runs;
  for (int y = 0; y < target.Height(); ++y) {
    const TPixel* row = target.Row(y);
    for (int x = 0; x < target.Width();) {
      const TPixel pixel = row[x] | 0xFF000000u;
      int end = x + 1;
      while (end < target.Width() && (row[end] | 0xFF000000u) == pixel) ++end;
      // White is no ink, as the comparison counts it.
      if (pixel != ColorToPixel(clWhite)) runs[pixel].push_back({x, y, end - x});
      x = end;
    }
  }
  for (const auto& [pixel, colourRuns] : runs) {
    cairo_set_source_rgb(cr, (pixel >> 16 & 0xFF) / 255.0, (pixel >> 8 & 0xFF) / 255.0,
                         (pixel & 0xFF) / 255.0);
    for (const Run& run : colourRuns) cairo_rectangle(cr, run.X, run.Y, run.Length, 1);
    cairo_fill(cr);
  }
}

// The grid's lines every 100 px from the start at the centre, the border, and the turtle.
void DrawGrid(cairo_t* cr, int width, int height, double pointsPerPixel) {
  const double centreX = width / 2.0, centreY = height / 2.0;
  cairo_set_line_width(cr, kGridLine / pointsPerPixel);
  SetColour(cr, kGrid);
  const int step = kWorksheetGridPixels;
  for (double x = centreX - std::floor(centreX / step) * step; x < width; x += step) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, height);
  }
  for (double y = centreY - std::floor(centreY / step) * step; y < height; y += step) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  cairo_stroke(cr);
  SetColour(cr, kStartMarker);
  cairo_move_to(cr, centreX, centreY - kMarkerHeight * 2 / 3);
  cairo_line_to(cr, centreX + kMarkerHalfBase, centreY + kMarkerHeight / 3);
  cairo_line_to(cr, centreX - kMarkerHalfBase, centreY + kMarkerHeight / 3);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, kBorderLine / pointsPerPixel);
  SetColour(cr, kBorder);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_stroke(cr);
}

// The target scaled into its square, a pixel of it a square of the page.
void DrawTarget(cairo_t* cr, const TBitmap& target, const PlacedTarget& place) {
  const int side = std::max({target.Width(), target.Height(), 1});
  const double pointsPerPixel = place.Size / side;
  cairo_save(cr);
  cairo_translate(cr, place.Left, place.Top);
  cairo_scale(cr, pointsPerPixel, pointsPerPixel);
  DrawGrid(cr, target.Width(), target.Height(), pointsPerPixel);
  DrawInk(cr, target);
  cairo_restore(cr);
}

void DrawPage(cairo_t* cr, const Worksheet& sheet, const WorksheetPage& page) {
  for (const PlacedTarget& target : page.Targets) {
    DrawTarget(cr, sheet.Tasks[target.Task].Target, target);
  }
  cairo_set_line_width(cr, kRuleLine);
  cairo_set_source_rgb(cr, kRuleGrey, kRuleGrey, kRuleGrey);
  for (const PlacedRule& rule : page.Rules) {
    cairo_move_to(cr, rule.Left, rule.Y);
    cairo_line_to(cr, rule.Right, rule.Y);
  }
  cairo_stroke(cr);
  for (const PlacedText& text : page.Texts) {
    const double grey = LookOf(text.Style).Grey;
    cairo_set_source_rgb(cr, grey, grey, grey);
    SelectStyle(cr, text.Style);
    cairo_move_to(cr, text.Left, text.Baseline);
    cairo_show_text(cr, text.Text.c_str());
  }
}

// The pages laid out in the fonts of cr, as they are drawn there.
std::vector<WorksheetPage> LayOut(cairo_t* cr, const Worksheet& sheet) {
  Advances advances(cr);
  return LayOutWorksheet(sheet,
                         [&](TextStyle style, char32_t point) { return advances(style, point); });
}

// A PDF of A4 pages written to file, and the status once it is finished.
class PdfDocument {
 public:
  explicit PdfDocument(std::vector<unsigned char>& file)
      : surface_(cairo_pdf_surface_create_for_stream(AppendToBytes, &file, kA4Width, kA4Height)),
        cr_(cairo_create(surface_)) {
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "turtledraw");
  }
  ~PdfDocument() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  cairo_t* Cr() const { return cr_; }

  // Throws EOutOfResources when cairo could not make it.
  void Finish() {
    const cairo_status_t drawn = cairo_status(cr_);
    cairo_surface_finish(surface_);
    if (drawn != CAIRO_STATUS_SUCCESS || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      throw EOutOfResources();
    }
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace

std::vector<unsigned char> EncodeWorksheet(const Worksheet& sheet) {
  std::vector<unsigned char> file;
  PdfDocument pdf(file);
  for (const WorksheetPage& page : LayOut(pdf.Cr(), sheet)) {
    DrawPage(pdf.Cr(), sheet, page);
    cairo_show_page(pdf.Cr());
  }
  pdf.Finish();
  return file;
}

std::vector<WorksheetPage> WorksheetPagesOf(const Worksheet& sheet) {
  std::vector<unsigned char> unused;
  PdfDocument pdf(unused);
  return LayOut(pdf.Cr(), sheet);
}
