/*
 * Paints an empty bowl from the shadow and foot up to the rim, and separately a domed surface for
 * its contents, both in the caller's coordinates. The two meet along the front of an ellipse, so
 * contents fit when they are given the bowl's inner radii.
 */
#include "modules/kitchen/Bowls.h"

#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace kitchen {
namespace {
constexpr double kPi = std::numbers::pi;
}

void bowl(cairo_t* cr, const Bowl& b, double line) {
  const double bottom = b.rimY + b.depth;
  paint::softShadow(cr, b.cx, bottom, b.rx * 0.75, b.ry * 0.35, 0.3);
  shape::roundedBox(cr, b.cx - b.rx * 0.35, bottom - 14, b.rx * 0.7, 16, 7);
  paint::cartoon(cr, b.colour.shade(-0.2), {.outlineWidth = line, .gloss = false});
  cairo_move_to(cr, b.cx - b.rx, b.rimY);
  cairo_curve_to(cr, b.cx - b.rx, b.rimY + b.depth * 0.8, b.cx - b.rx * 0.55, bottom, b.cx, bottom);
  cairo_curve_to(cr, b.cx + b.rx * 0.55, bottom, b.cx + b.rx, b.rimY + b.depth * 0.8, b.cx + b.rx,
                 b.rimY);
  cairo_save(cr);
  cairo_translate(cr, b.cx, b.rimY);
  cairo_scale(cr, b.rx, b.ry);
  // Decreasing from 0 to pi passes the top of the ellipse, so the body includes the rim's far
  // edge; the restore keeps the path but returns stroking to even widths.
  cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  paint::cartoon(cr, b.colour, {.outlineWidth = line});
  // The inside, darker at the back wall and lit at the front.
  shape::ellipse(cr, b.cx, b.rimY, b.rx * 0.9, b.ry * 0.78);
  paint::fillVertical(cr, b.colour.shade(-0.35), b.colour.shade(0.35));
  paint::outline(cr, line * 0.8);
  cairo_new_path(cr);
  shape::ellipse(cr, b.cx, b.rimY, b.rx, b.ry);
  paint::outline(cr, line);
  cairo_new_path(cr);
}

void surface(cairo_t* cr, double cx, double cy, double rx, double ry, double dome, Rgb colour,
             double line) {
  cairo_move_to(cr, cx - rx, cy);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  // The top gets three quarters of the way to its control points: ry 20 and dome 10 raise the
  // middle 22.5 above `cy`.
  cairo_curve_to(cr, cx + rx * 0.8, cy - ry - dome, cx - rx * 0.8, cy - ry - dome, cx - rx, cy);
  cairo_close_path(cr);
  paint::fillVertical(cr, colour.shade(0.3), colour.shade(-0.15));
  paint::highlight(cr, 0.5);
  paint::outline(cr, line * 0.7, colour.shade(-0.5));
  cairo_new_path(cr);
}

}  // namespace kitchen
