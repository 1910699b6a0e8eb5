#include "modules/kitchen/KitchenArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/Paint.h"

namespace kitchen {

Canvas picture(int width, int height, const Drawing& draw) {
  Canvas canvas(width, height);
  draw(canvas.cr(), 4);
  return canvas;
}

Canvas slotPicture(int width, int height, const Drawing& draw, double turn) {
  const double radians = turn * std::numbers::pi / 180;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const double turnedWidth = width * c + height * s, turnedHeight = width * s + height * c;
  const double scale = std::min(kSlot / turnedWidth, kSlot / turnedHeight);
  Canvas canvas(kSlot, kSlot);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, kSlot / 2.0, kSlot / 2.0);
  cairo_rotate(cr, radians);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -width / 2.0, -height / 2.0);
  draw(cr, 3 / scale);
  return canvas;
}

Canvas tipped(int width, int height, int drawingWidth, int drawingHeight, double turn,
              const Drawing& draw) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, width / 2.0, height / 2.0);
  cairo_rotate(cr, turn * std::numbers::pi / 180);
  cairo_translate(cr, -drawingWidth / 2.0, -drawingHeight / 2.0);
  draw(cr, 4);
  return canvas;
}

void fill(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, double width, Rgb colour) {
  paint::outline(cr, width, colour);
  cairo_new_path(cr);
}

}  // namespace kitchen
