/*
 * Draws the fruits from simple shapes placed around a centre and scaled by size, so one drawing
 * serves both large pictures and small pieces. Each begins with its body and adds the details over
 * it, so the order of painting decides what stays visible. Line widths come from the caller and do
 * not follow size.
 */
#include "modules/cakeMix/Fruits.h"

#include <cmath>
#include <utility>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/kitchen/KitchenArt.h"

namespace cakeMix {

void strawberry(cairo_t* cr, double cx, double cy, double size, double line) {
  // Offsets are in hundredths of size: at size 50 the shoulder at 44 lies 22 from the centre.
  const double s = size / 100;
  shape::smoothClosed(cr, {{cx - 44 * s, cy - 24 * s},
                           {cx, cy - 34 * s},
                           {cx + 44 * s, cy - 24 * s},
                           {cx + 30 * s, cy + 22 * s},
                           {cx, cy + 48 * s},
                           {cx - 30 * s, cy + 22 * s}});
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  for (auto [x, y] : {std::pair{-20.0, -8.0},
                      {8.0, -12.0},
                      {24.0, 4.0},
                      {-8.0, 12.0},
                      {10.0, 26.0},
                      {-22.0, 10.0}}) {
    shape::ellipse(cr, cx + x * s, cy + y * s, 3 * s, 4.5 * s);
    kitchen::fill(cr, palette::kSunshine);
  }
  // The leaves come last, so they cover the top of the berry.
  shape::star(cr, cx, cy - 32 * s, 26 * s, 10 * s, 5, 36);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.8});
}

void orange(cairo_t* cr, double cx, double cy, double size, double line) {
  const double r = size / 2;
  // The body sits slightly low and reaches only 0.85 of r above the centre, which leaves room for
  // the leaf that rises to 1.05.
  shape::ellipse(cr, cx, cy + r * 0.05, r * 0.95, r * 0.9);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = line});
  // Pores are placed in fractions of the radius, so they stay on the peel at any size.
  for (auto [x, y] : {std::pair{-0.4, 0.2}, {0.3, 0.35}, {0.1, -0.2}, {-0.2, 0.55}}) {
    shape::ellipse(cr, cx + x * r, cy + y * r, r * 0.04, r * 0.04);
    kitchen::fill(cr, palette::kTangerine.shade(-0.3));
  }
  shape::smoothClosed(cr, {{cx + 2, cy - r * 0.8},
                           {cx + r * 0.5, cy - r * 1.05},
                           {cx + r * 0.8, cy - r * 0.9},
                           {cx + r * 0.4, cy - r * 0.7}});
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.7});
}

void orangeWedge(cairo_t* cr, double cx, double cy, double size, double line) {
  const double r = size / 2;
  cairo_move_to(cr, cx - r, cy + r * 0.2);
  cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.7, cx + r * 0.6, cy - r * 0.7, cx + r, cy + r * 0.2);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = line * 0.8});
  // The flesh repeats the peel's curve further in, leaving a band of peel around it.
  cairo_move_to(cr, cx - r * 0.75, cy + r * 0.05);
  cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.45, cx + r * 0.4, cy - r * 0.45, cx + r * 0.75,
                 cy + r * 0.05);
  cairo_close_path(cr);
  kitchen::fill(cr, palette::kSunshine.shade(0.2));
  // The three lines fan out from one point near the flat edge and are stroked together as one
  // path.
  for (double x : {-0.3, 0.0, 0.3}) {
    cairo_move_to(cr, cx, cy + r * 0.1);
    cairo_line_to(cr, cx + x * r * 1.4, cy - r * 0.3);
  }
  kitchen::stroke(cr, line * 0.4, palette::kTangerine);
}

void blueberry(cairo_t* cr, double cx, double cy, double size, double line) {
  const double r = size / 2;
  shape::ellipse(cr, cx, cy, r, r * 0.92);
  paint::cartoon(cr, palette::kOcean.shade(-0.1), {.outlineWidth = line * 0.8});
  // The crown sits above the centre, and its partly clear fill lets the berry's blue show through.
  shape::star(cr, cx, cy - r * 0.45, r * 0.3, r * 0.12, 5);
  kitchen::fill(cr, palette::kOutline.withAlpha(0.7));
}

}  // namespace cakeMix
