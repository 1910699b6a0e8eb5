/*
 * Builds the outlines of a cake tier and paints the flame and the ring of cream beads. sidePath
 * and topPath only add to the current path, which the caller then paints, while flame and beadRing
 * do their own painting.
 */
#include "modules/cake/CakeShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace cake {
namespace {
constexpr double kPi = std::numbers::pi;

// Part of an ellipse, from angle `from` to `to` in cairo's turning sense (y down).
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // cairo_arc raises an end angle below the start by full turns, so kPi to 0 would run over the
  // back half. The negative arc goes down through kPi / 2 instead, which is the front because y
  // points down.
  if (to >= from)
    cairo_arc(cr, 0, 0, 1, from, to);
  else
    cairo_arc_negative(cr, 0, 0, 1, from, to);
  // The points are already placed, so dropping the scale keeps the arc and lets a later outline be
  // evenly wide.
  cairo_restore(cr);
}
}  // namespace

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void sidePath(cairo_t* cr, const Tier& tier) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, tier.cx - tier.rx, tier.topY);
  cairo_line_to(cr, tier.cx - tier.rx, tier.baseY);
  ellipseArc(cr, tier.cx, tier.baseY, tier.rx, tier.ry, kPi, 0);
  cairo_line_to(cr, tier.cx + tier.rx, tier.topY);
  // Returns from right to left along the front of the rim, so the wall ends where the top face
  // begins.
  ellipseArc(cr, tier.cx, tier.topY, tier.rx, tier.ry, 0, kPi);
  cairo_close_path(cr);
}

void topPath(cairo_t* cr, const Tier& tier) {
  shape::ellipse(cr, tier.cx, tier.topY, tier.rx, tier.ry);
}

void flame(cairo_t* cr, double x, double wickY, double size, double line) {
  paint::glow(cr, x, wickY - size * 0.55, size * 1.1, palette::kSunshine.withAlpha(0.55));
  cairo_move_to(cr, x, wickY - size * 1.15);
  cairo_curve_to(cr, x + size * 0.55, wickY - size * 0.5, x + size * 0.45, wickY, x, wickY);
  cairo_curve_to(cr, x - size * 0.45, wickY, x - size * 0.55, wickY - size * 0.5, x,
                 wickY - size * 1.15);
  cairo_close_path(cr);
  paint::fillVertical(cr, palette::kSunshine, palette::kTangerine);
  paint::outline(cr, line, palette::kTangerine.shade(-0.45));
  cairo_new_path(cr);
  shape::ellipse(cr, x, wickY - size * 0.3, size * 0.16, size * 0.28);
  setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
}

void beadRing(cairo_t* cr, const Tier& tier, double bead, double line) {
  // For the lower tier with beads of 9 this is 741.4 / 16.2, cut down to 45. Dividing the full
  // turn by that whole count closes the ring without an odd gap.
  const int count = static_cast<int>(2 * kPi * tier.rx / (bead * 1.8));
  std::vector<double> angles;
  for (int i = 0; i < count; ++i) angles.push_back(2 * kPi * i / count);
  // Far beads first, so the near ones overlap them.
  std::sort(angles.begin(), angles.end(),
            [](double a, double b) { return std::sin(a) < std::sin(b); });
  for (double a : angles) {
    const double x = tier.cx + tier.rx * std::cos(a), y = tier.topY + tier.ry * std::sin(a);
    shape::blob(cr, x, y - bead * 0.3, bead, bead * 0.8, 5, 0.12, a);
    paint::fillVertical(cr, palette::kWhite, palette::kCream.shade(-0.08));
    paint::highlight(cr, 0.5);
    paint::outline(cr, line * 0.8, palette::kCaramel.shade(0.1));
    cairo_new_path(cr);
  }
}

}  // namespace cake
