/*
 * Paints chocolate as a bar, a broken chunk and a melting pool, giving the solid pieces thickness
 * with a dark slab that a lighter top face partly covers. The pool reuses the chunk for its
 * remaining lumps, and a single value from 0 to 1 drives their number, their size and the shine.
 */
#include "modules/kitchen/Chocolate.h"

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/kitchen/KitchenArt.h"

namespace kitchen {

void chocolateBar(cairo_t* cr, double x, double y, int columns, double square, double line) {
  // The slab shows below the top face by `depth`, so the bar is 2.35 squares high: with squares of
  // 40 it takes 94 points, 14 of them the front.
  const double width = columns * square, depth = square * 0.35;
  shape::roundedBox(cr, x, y + depth, width, square * 2, 6);
  paint::cartoon(cr, kDarkChocolate, {.outlineWidth = line, .gloss = false});
  shape::roundedBox(cr, x, y, width, square * 2, 6);
  paint::fillVertical(cr, kMilkChocolate.shade(0.15), kMilkChocolate.shade(-0.1));
  paint::outline(cr, line);
  cairo_new_path(cr);
  for (int column = 0; column < columns; ++column)
    for (int row = 0; row < 2; ++row) {
      // Each raised square is inset by 4 on every side, leaving grooves of 8, so `square` must be
      // larger than 8.
      shape::roundedBox(cr, x + column * square + 4, y + row * square + 4, square - 8, square - 8,
                        4);
      paint::fillVertical(cr, kMilkChocolate.shade(0.3), kMilkChocolate.shade(-0.05));
      paint::highlight(cr, 0.35);
      paint::outline(cr, line * 0.5, kDarkChocolate);
      cairo_new_path(cr);
    }
}

void chocolateChunk(cairo_t* cr, double cx, double cy, double size, double tilt, double line) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The turn applies to the slab's offset as well, so the thickness tilts with the chunk.
  cairo_rotate(cr, tilt);
  // A square broken off the bar: its thickness below, the raised square of the bar on top,
  // and one rough edge where it broke.
  const double s = size / 2, depth = size * 0.18;
  shape::roundedBox(cr, -s, -s * 0.8 + depth, size, size * 0.8, s * 0.25);
  paint::cartoon(cr, kDarkChocolate, {.outlineWidth = line, .gloss = false});
  cairo_move_to(cr, -s + s * 0.25, -s * 0.8);
  cairo_line_to(cr, s - s * 0.25, -s * 0.8);
  cairo_curve_to(cr, s, -s * 0.8, s, -s * 0.8, s, -s * 0.55);
  // The right side zigzags between 0.9 and 1.02 of the half-width as the broken edge; the other
  // corners and sides stay regular.
  cairo_line_to(cr, s * 0.9, -s * 0.2);
  cairo_line_to(cr, s * 1.02, s * 0.2);
  cairo_line_to(cr, s * 0.92, s * 0.55);
  cairo_curve_to(cr, s, s * 0.8, s, s * 0.8, s - s * 0.25, s * 0.8);
  cairo_line_to(cr, -s + s * 0.25, s * 0.8);
  cairo_curve_to(cr, -s, s * 0.8, -s, s * 0.8, -s, s * 0.55);
  cairo_line_to(cr, -s, -s * 0.55);
  cairo_curve_to(cr, -s, -s * 0.8, -s, -s * 0.8, -s + s * 0.25, -s * 0.8);
  cairo_close_path(cr);
  paint::fillVertical(cr, kMilkChocolate.shade(0.15), kMilkChocolate.shade(-0.1));
  paint::outline(cr, line);
  cairo_new_path(cr);
  shape::roundedBox(cr, -s * 0.6, -s * 0.5, s * 1.2, s, s * 0.2);
  paint::fillVertical(cr, kMilkChocolate.shade(0.3), kMilkChocolate.shade(-0.05));
  paint::highlight(cr, 0.35);
  paint::outline(cr, line * 0.5, kDarkChocolate);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void meltedPool(cairo_t* cr, double cx, double cy, double rx, double ry, double melted,
                double line) {
  shape::ellipse(cr, cx, cy, rx, ry);
  paint::fillVertical(cr, kMilkChocolate.shade(0.1), kDarkChocolate);
  paint::outline(cr, line * 0.7, kDarkChocolate.shade(-0.4));
  cairo_new_path(cr);
  // Rounds to the nearest count: 7 lumps at 0, 4 at 0.5, and none from about 0.93 on. Lumps are
  // placed from the left in steps of 0.2 rx, so they disappear from the right as melting goes on.
  const int lumps = static_cast<int>((1 - melted) * 7 + 0.5);
  for (int i = 0; i < lumps; ++i)
    chocolateChunk(cr, cx - rx * 0.6 + i * rx * 0.2, cy + ((i % 3) - 1) * ry * 0.35,
                   ry * (0.9 - melted * 0.4), i * 0.7, line * 0.6);
  // A long glossy shine grows as the chocolate turns smooth.
  shape::ellipse(cr, cx - rx * 0.15, cy - ry * 0.35, rx * (0.2 + 0.4 * melted), ry * 0.18);
  fill(cr, palette::kWhite.withAlpha(0.2 + 0.35 * melted));
}

}  // namespace kitchen
