#include "VectorPicture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <optional>

#include "CairoStream.h"
#include "Exception.h"

namespace {

// Wider strokes cover the page wherever their middle line crosses it; cairo keeps coordinates
// in 24.8 fixed point and turns those beyond a few million into wrong ones without a word, so
// widths and coordinates are brought into range here first.
constexpr int kWidestStroke = 4000;

// cairo holds a path whole until it is stroked: a long one is stroked in parts, which with round
// ends and joints looks the same and keeps the memory small.
constexpr int kMostSegmentsPerStroke = 4096;

struct Point {
  double X;
  double Y;
};

struct Box {
  double Left, Top, Right, Bottom;
};

// The part of the segment a-b inside the box, as the parameters t0 <= t1 in [0, 1]
// (Liang-Barsky), or nothing when it misses the box.
std::optional<std::pair<double, double>> ClipSegment(Point a, Point b, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.X - box.Left, box.Right - a.X, a.Y - box.Top, box.Bottom - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{t0, t1};
}

// Strokes one recorded path, clipped to the box: where clipping breaks it, the next visible
// part starts a new piece.
void StrokePath(cairo_t* cr, const StrokeRecording::Path& path, const std::vector<TPoint>& points,
                double shift, const Box& box) {
  bool connected = false;
  int segments = 0;
  for (std::size_t i = path.First; i + 1 < path.First + path.Count; ++i) {
    const Point a{points[i].X + shift, points[i].Y + shift};
    const Point b{points[i + 1].X + shift, points[i + 1].Y + shift};
    const auto part = ClipSegment(a, b, box);
    if (!part) {
      connected = false;
      continue;
    }
    const auto [t0, t1] = *part;
    const auto at = [&](double t) { return Point{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}; };
    if (!connected || t0 > 0) {
      const Point start = at(t0);
      cairo_move_to(cr, start.X, start.Y);
    }
    const Point end = at(t1);
    cairo_line_to(cr, end.X, end.Y);
    connected = t1 == 1;
    if (++segments == kMostSegmentsPerStroke) {
      cairo_stroke(cr);
      cairo_move_to(cr, end.X, end.Y);
      segments = 0;
    }
  }
  cairo_stroke(cr);
}

void Draw(cairo_t* cr, const StrokeRecording& strokes, int width, int height) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& path : strokes.Paths()) {
    const int strokeWidth = std::min(path.Width, kWidestStroke);
    // Pixel (x, y) is the unit square from (x, y): a point of the turtle is at its centre, and
    // an even width is centred half a pixel up and left, as in the bitmap.
    const double shift = strokeWidth % 2 == 0 ? 0 : 0.5;
    const double margin = strokeWidth / 2.0 + 1;
    const Box box{-margin, -margin, width + margin, height + margin};
    cairo_set_line_width(cr, strokeWidth);
    cairo_set_source_rgb(cr, (path.Color & 0xFF) / 255.0, ((path.Color >> 8) & 0xFF) / 255.0,
                         ((path.Color >> 16) & 0xFF) / 255.0);
    StrokePath(cr, path, strokes.Points(), shift, box);
  }
}

}  // namespace

std::vector<unsigned char> EncodeVectorPicture(const StrokeRecording& strokes, VectorFormat format,
                                               int width, int height) {
  std::vector<unsigned char> file;
  cairo_surface_t* surface =
      format == VectorFormat::Svg
          ? cairo_svg_surface_create_for_stream(AppendToBytes, &file, width, height)
          : cairo_pdf_surface_create_for_stream(AppendToBytes, &file, width, height);
  if (format == VectorFormat::Svg) cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, strokes, width, height);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) throw EOutOfResources();
  return file;
}
