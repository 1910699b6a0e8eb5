/*
 * Paints a framed ribbon panel, then one plate per given centre, then a bow, straight onto one
 * canvas, so the order of the steps is the stacking order.
 */
#include "modules/roomDeco/PlateBoard.h"

#include "draw/Paint.h"

namespace party {

Canvas plateBoard(int width, int height, const std::vector<shape::Point>& plates) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 6, 26, width - 12, height - 32, 30);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5, .gloss = false});
  shape::roundedBox(cr, 14, 34, width - 28, height - 48, 24);
  paint::fillVertical(cr, palette::kPink.shade(0.45), palette::kPink.shade(0.25));
  paint::outline(cr, 2.5, palette::kBubblegum.shade(-0.25));
  // The outline leaves its path in place; uncleared, the panel would be painted again along with
  // the first plate.
  cairo_new_path(cr);
  for (const shape::Point& plate : plates) {
    // Nothing is clipped or moved to fit: a centre nearer than 50 to the canvas edge loses part of
    // its plate.
    shape::ellipse(cr, plate.x, plate.y, 50, 50);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
    shape::ellipse(cr, plate.x, plate.y, 41, 41);
    paint::fillRadial(cr, palette::kWhite, palette::kCream.shade(-0.04));
    paint::outline(cr, 2.5, palette::kPink.shade(-0.3));
    cairo_new_path(cr);
  }
  // A bow on top, as on a present.
  for (double side : {-1.0, 1.0}) {
    // The sign mirrors one triangle into both loops, which meet at the knot's centre.
    cairo_move_to(cr, width / 2.0, 24);
    cairo_line_to(cr, width / 2.0 + side * 26, 8);
    cairo_line_to(cr, width / 2.0 + side * 26, 40);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3.5});
  }
  shape::ellipse(cr, width / 2.0, 24, 9, 9);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 3.5});
  return canvas;
}

}  // namespace party
