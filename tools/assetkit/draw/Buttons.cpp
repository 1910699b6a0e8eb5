/*
 * Builds each button from a shadow, an outlined darker rim and a smaller glossy face set slightly
 * high, which leaves more rim showing below and makes the button look raised.
 */
#include "draw/Buttons.h"

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace buttons {

void roundBase(cairo_t* cr, double cx, double cy, double radius, Rgb colour) {
  paint::softShadow(cr, cx, cy + radius * 0.12, radius * 1.02, radius * 1.0, 0.3);
  shape::ellipse(cr, cx, cy, radius, radius);
  paint::fillVertical(cr, colour.shade(-0.2), colour.shade(-0.45));
  paint::outline(cr, 5);
  // Filling and outlining the rim kept its path; left in place, it would be painted again together
  // with the face.
  cairo_new_path(cr);
  shape::ellipse(cr, cx, cy - radius * 0.06, radius * 0.84, radius * 0.8);
  paint::cartoon(cr, colour, {.outlineWidth = 0});
}

void pillBase(cairo_t* cr, double x, double y, double width, double height, Rgb colour) {
  const double radius = height / 2;
  paint::softShadow(cr, x + width / 2, y + height * 0.58, width / 2 + 4, height / 2 + 2, 0.3);
  shape::roundedBox(cr, x, y, width, height, radius);
  paint::fillVertical(cr, colour.shade(-0.2), colour.shade(-0.45));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  const double inset = height * 0.1;
  // At a height of 100 the face runs from 6 to 84, leaving 6 of rim above and 16 below.
  shape::roundedBox(cr, x + inset, y + inset * 0.6, width - 2 * inset, height - 2.2 * inset,
                    radius - inset);
  paint::cartoon(cr, colour, {.outlineWidth = 0});
}

void whiteIcon(cairo_t* cr, double outlineWidth) {
  // Stroked at double width, because the fill then covers the inner half.
  paint::outline(cr, outlineWidth * 2);
  paint::fillVertical(cr, palette::kWhite, palette::kCream);
  cairo_new_path(cr);
}

}  // namespace buttons
