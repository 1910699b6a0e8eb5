/*
 * Paints a red pan from back to front, handle, body, then steel inside, so that the body hides the
 * handle's inner end and the inside leaves a red rim.
 */
#include "modules/kitchen/Pan.h"

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/kitchen/KitchenArt.h"

namespace kitchen {
namespace {
constexpr double kRimX = 124, kRimY = 60, kRimRx = 112, kRimRy = 30;
}

void pan(cairo_t* cr, double line) {
  shape::roundedBox(cr, 214, 44, 84, 22, 11);
  paint::cartoon(cr, kWood.shade(-0.2), {.outlineWidth = line});
  shape::ellipse(cr, 282, 55, 5, 5);
  fill(cr, palette::kOutline);
  cairo_move_to(cr, kRimX - kRimRx, kRimY);
  // A cubic's middle moves three quarters of its control offset: 60 below gives y 105, and 40
  // above gives y 30, which is kRimY - kRimRy.
  cairo_curve_to(cr, kRimX - kRimRx, kRimY + 60, kRimX + kRimRx, kRimY + 60, kRimX + kRimRx, kRimY);
  cairo_curve_to(cr, kRimX + kRimRx, kRimY - 40, kRimX - kRimRx, kRimY - 40, kRimX - kRimRx, kRimY);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  shape::ellipse(cr, kRimX, kRimY, kRimRx - 10, kRimRy - 6);
  paint::fillVertical(cr, kSteel.shade(-0.35), kSteel.shade(0.2));
  paint::outline(cr, line * 0.8);
  cairo_new_path(cr);
}

}  // namespace kitchen
