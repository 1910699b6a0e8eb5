/*
 * Draws a cupcake and a layer cake from the bottom up, so that each part hides the edge of the one
 * beneath, and both finish with the same cherry. Every size and line thickness is a fraction of
 * the width, so a cake keeps its look at any scale. Heights are measured upwards from the standing
 * line by subtracting, as y grows downwards.
 */
#include "modules/shop/Pastries.h"

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace pastry {
namespace {
void cherry(cairo_t* cr, double cx, double cy, double radius) {
  // The stalk starts inside the fruit and is drawn first, so the fruit covers its lower end.
  shape::smoothOpen(cr, {{cx, cy - radius * 0.6},
                         {cx + radius * 0.4, cy - radius * 1.6},
                         {cx + radius * 1.1, cy - radius * 2.1}});
  paint::outline(cr, radius * 0.35, palette::kLeaf.shade(-0.3));
  cairo_new_path(cr);
  shape::ellipse(cr, cx, cy, radius, radius);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = radius * 0.3});
}
}  // namespace

void cupcake(cairo_t* cr, double cx, double bottom, double width, Rgb frosting) {
  // With width 100 and bottom 400 the case top is at 355, the two frosting layers centre on 343
  // and 323, and the cherry on 305.
  const double w = width / 2, caseTop = bottom - width * 0.45;
  paint::softShadow(cr, cx, bottom, w * 1.05, width * 0.07);
  cairo_move_to(cr, cx - w, caseTop);
  cairo_line_to(cr, cx + w, caseTop);
  cairo_line_to(cr, cx + w * 0.72, bottom);
  cairo_line_to(cr, cx - w * 0.72, bottom);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = width * 0.05, .gloss = false});
  for (int i = 1; i < 5; ++i) {
    // Gives t = -0.6, -0.2, 0.2 and 0.6; the smaller factor at the bottom makes the pleats lean
    // inwards with the case's sides.
    const double t = -1 + i * 0.4;
    cairo_move_to(cr, cx + w * t * 0.95, caseTop + width * 0.05);
    cairo_line_to(cr, cx + w * t * 0.7, bottom - width * 0.04);
  }
  paint::outline(cr, width * 0.03, palette::kOcean.withAlpha(0.6));
  cairo_new_path(cr);
  shape::blob(cr, cx, caseTop - width * 0.12, w * 1.08, width * 0.2, 6, 0.1);
  paint::cartoon(cr, frosting, {.outlineWidth = width * 0.05});
  shape::blob(cr, cx, caseTop - width * 0.32, w * 0.72, width * 0.16, 5, 0.1, 1);
  paint::cartoon(cr, frosting, {.outlineWidth = width * 0.05});
  cherry(cr, cx, caseTop - width * 0.5, width * 0.12);
}

void layerCake(cairo_t* cr, double cx, double bottom, double width, Rgb sponge, Rgb icing) {
  const double w = width / 2, height = width * 0.52, top = bottom - height;
  paint::softShadow(cr, cx, bottom, w * 1.1, width * 0.06);
  shape::ellipse(cr, cx, bottom - width * 0.02, w * 1.08, width * 0.07);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = width * 0.03, .gloss = false});
  shape::roundedBox(cr, cx - w, top, width, height, width * 0.12);
  paint::cartoon(cr, sponge, {.outlineWidth = width * 0.035});
  // The filling line lies just below the middle, lower than the drips reach.
  cairo_move_to(cr, cx - w, top + height * 0.52);
  cairo_line_to(cr, cx + w, top + height * 0.52);
  paint::outline(cr, width * 0.05, icing.shade(0.2));
  cairo_new_path(cr);
  // Icing over the top that runs down the sides in drips.
  cairo_move_to(cr, cx - w, top + width * 0.02);
  const int drips = 5;
  for (int i = 0; i < drips; ++i) {
    // Each drip spans a fifth of the width and ends where the next begins, the last at the right
    // edge. Depth places the control points, so the icing stops short of it: at width 100 a long
    // drip has depth 21.84 but reaches only about 17.7 below the top.
    const double x = cx - w + width * i / drips, depth = height * (i % 2 ? 0.28 : 0.42);
    cairo_curve_to(cr, x + width * 0.03, top + depth, x + width * 0.17, top + depth,
                   x + width * 0.2, top + height * 0.1);
  }
  cairo_line_to(cr, cx + w, top - width * 0.02);
  // Returns from right to left over a low dome, closing the icing into one shape with the drips.
  cairo_curve_to(cr, cx + w * 0.6, top - width * 0.08, cx - w * 0.6, top - width * 0.08, cx - w,
                 top - width * 0.02);
  cairo_close_path(cr);
  paint::cartoon(cr, icing, {.outlineWidth = width * 0.035});
  // Drawn last, with its base sunk slightly into the dome so that it does not float.
  cherry(cr, cx, top - width * 0.1, width * 0.09);
}

}  // namespace pastry
