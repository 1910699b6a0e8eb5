/*
 * Appends outlines to the current path of a cairo context and never fills or strokes, so the
 * caller chooses the paint. The box, ellipse, star and heart are built directly from arcs, lines
 * and curves. The point-list shapes share curveThrough, which draws one spline segment and needs
 * the current point to be at its start already. blob samples points around an ellipse and hands
 * them to smoothClosed.
 */
#include "draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shape {
namespace {
constexpr double kPi = std::numbers::pi;

// Draws only the piece from p1 to p2; p0 and p3 just set the slopes at its ends. The first control
// point is p1 plus a sixth of p2 - p0: p0 (0,0), p1 (6,0) and p2 (12,6) give (8,1).
void curveThrough(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                 p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}
}  // namespace

void roundedBox(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // Capped at half the shorter side so that opposite corners cannot overlap: a 100 by 20 box asked
  // for radius 30 gets 10.
  const double r = std::min({radius, width / 2, height / 2});
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the end of the one before with a straight line, so the four corners in
  // this order also supply the sides.
  cairo_arc(cr, x + width - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + height - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  // The scale turns the unit circle into the ellipse. Restoring brings back the matrix but keeps
  // the path, so a later stroke has an even line width. Both radii must be non-zero, as cairo
  // rejects a matrix it cannot invert.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  // Cairo's y axis points down, so -90 degrees is straight up. Five points then step by 36 degrees
  // from tip to notch.
  const double start = (rotation - 90) * kPi / 180;
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = start + i * kPi / points;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  // Runs from the bottom tip up the left side to the notch, then down the right with the same
  // offsets mirrored; change both halves together.
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s, cy + s * 0.2, cx - s, cy - s * 0.3);
  cairo_curve_to(cr, cx - s, cy - s * 0.85, cx - s * 0.25, cy - s * 1.0, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.25, cy - s * 1.0, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3);
  cairo_curve_to(cr, cx + s, cy + s * 0.2, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double wobble,
          double phase) {
  std::vector<Point> points;
  const int count = std::max(lobes * 2, 8);
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * kPi * i / count;
    const double bump = 1 + wobble * std::sin(lobes * angle + phase);
    points.push_back({cx + rx * bump * std::cos(angle), cy + ry * bump * std::sin(angle)});
  }
  smoothClosed(cr, points);
}

void smoothClosed(cairo_t* cr, const std::vector<Point>& points) {
  const std::size_t n = points.size();
  // Too few points to enclose an area: the path is left untouched.
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  // Neighbours wrap round the ends. Adding n before taking 1 away keeps the unsigned index from
  // underflowing: with n = 4, i = 0 uses points 3, 0, 1, 2.
  for (std::size_t i = 0; i < n; ++i)
    curveThrough(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
  cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Point>& points) {
  const std::size_t n = points.size();
  if (n < 2) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  // An end point has no outer neighbour, so it stands in for its own. Two points give the single
  // call 0, 0, 1, 1, which is a straight line.
  for (std::size_t i = 0; i + 1 < n; ++i)
    curveThrough(cr, points[i == 0 ? 0 : i - 1], points[i], points[i + 1],
                 points[std::min(i + 2, n - 1)]);
}

}  // namespace shape
