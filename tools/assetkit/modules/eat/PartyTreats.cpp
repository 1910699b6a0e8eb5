/*
 * Draws the food that is held up and eaten, and the trolley. The functions share one signature, so
 * callers can pass any of them as a design along with a number and a line width; where the number
 * or the width has no use, it is left unnamed. Positions are fixed within the box the caller
 * supplies, and the bite points given in the header depend on them.
 */
#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/eat/PartyFood.h"
#include "modules/shop/Pastries.h"

namespace food {

void cupcake(cairo_t* cr, int, double) {
  pastry::cupcake(cr, 38, 74, 52, palette::kPink);
}

void cakeSlice(cairo_t* cr, int, double line) {
  paint::softShadow(cr, 50, 78, 46, 6);
  shape::ellipse(cr, 50, 72, 46, 10);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line, .gloss = false});
  // A wedge seen from its cut side: sponge, cream between the layers, icing and a cherry.
  cairo_move_to(cr, 14, 66);
  cairo_line_to(cr, 14, 26);
  cairo_line_to(cr, 86, 16);
  cairo_line_to(cr, 86, 60);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCream.shade(-0.08), {.outlineWidth = line});
  cairo_move_to(cr, 14, 46);
  cairo_line_to(cr, 86, 38);
  paint::outline(cr, 8, palette::kPink);
  cairo_new_path(cr);
  // The icing runs from x = 10 to 90 over a sponge from 14 to 86, so it overhangs by 4 on both
  // sides.
  cairo_move_to(cr, 10, 28);
  cairo_line_to(cr, 86, 14);
  cairo_line_to(cr, 90, 24);
  cairo_curve_to(cr, 70, 30, 40, 36, 12, 36);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = line * 0.8});
  shape::ellipse(cr, 52, 14, 9, 9);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8});
}

// The bowl lies at the bottom left, the handle going off to the right.
void spoon(cairo_t* cr, int full, double line) {
  cairo_move_to(cr, 50, 98);
  cairo_curve_to(cr, 80, 94, 110, 88, 132, 80);
  // The under-stroke is wider by line on either side: at line = 4 it is 20 under 12.
  paint::outline(cr, 12 + 2 * line);
  paint::outline(cr, 12, palette::kSilver);
  cairo_new_path(cr);
  shape::ellipse(cr, 32, 100, 26, 15);
  paint::cartoon(cr, palette::kSilver.shade(0.2), {.outlineWidth = line});
  // Full and empty share everything up to here, so the spoon does not shift when one picture
  // replaces the other.
  if (!full) return;
  shape::blob(cr, 32, 94, 22, 14, 6, 0.1);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = line * 0.8});
}

void trolley(cairo_t* cr, int, double line) {
  for (double x : {24.0, 76.0}) {
    shape::ellipse(cr, x, 84, 10, 10);
    paint::cartoon(cr, palette::kOutline.shade(0.3), {.outlineWidth = line * 0.8});
  }
  for (double y : {28.0, 66.0}) {
    shape::roundedBox(cr, 8, y, 84, 12, 5);
    paint::cartoon(cr, palette::kSky, {.outlineWidth = line});
  }
  // The posts span the gap between the shelves, from 28 + 12 = 40 to 66, and are stroked in one
  // path with the push handle.
  cairo_move_to(cr, 14, 40);
  cairo_line_to(cr, 14, 66);
  cairo_move_to(cr, 86, 40);
  cairo_line_to(cr, 86, 66);
  cairo_move_to(cr, 86, 30);
  cairo_curve_to(cr, 92, 10, 96, 8, 98, 6);
  paint::outline(cr, 7);
  paint::outline(cr, 3.5, palette::kSilver);
  cairo_new_path(cr);
  // A cloche on top: something good is coming.
  cairo_move_to(cr, 18, 28);
  // The control points at y = -2 only pull the curve up to 0.25 * 28 - 0.75 * 2 = 5.5, so the dome
  // stays in the box and the knob at y = 6 sits on its top.
  cairo_curve_to(cr, 20, -2, 80, -2, 82, 28);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver.shade(0.15), {.outlineWidth = line});
  shape::ellipse(cr, 50, 6, 6, 5);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = line * 0.8});
}

}  // namespace food
