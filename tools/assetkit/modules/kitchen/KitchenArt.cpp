/*
 * Puts one drawing function on canvases of different kinds, at working size, fitted into a square
 * or tipped, and paints the small props the kitchen pictures share. The drawing always uses its
 * own coordinates; these functions set the transform first and pass the line width that suits it.
 */
#include "modules/kitchen/KitchenArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace kitchen {

Canvas picture(int width, int height, const Drawing& draw) {
  Canvas canvas(width, height);
  draw(canvas.cr(), 4);
  return canvas;
}

Canvas slotPicture(int width, int height, const Drawing& draw, double turn, double drop) {
  return fitted(kSlot, width, height, draw, turn, drop);
}

Canvas fitted(int size, int width, int height, const Drawing& draw, double turn, double drop) {
  const double radians = turn * std::numbers::pi / 180;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  // The turned drawing's bounding box; absolute values keep it right for any angle. A 240 x 70
  // drawing turned by 40 degrees needs about 229 x 208, so a square of 100 scales it by 0.44.
  const double turnedWidth = width * c + height * s, turnedHeight = width * s + height * c;
  const double scale = std::min(size / turnedWidth, size / turnedHeight);
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  // Calls apply to the drawing in reverse: it is centred on the origin, scaled, turned and then
  // moved. `drop` comes before the scale, so it counts in canvas points.
  cairo_translate(cr, size / 2.0, size / 2.0 + drop);
  cairo_rotate(cr, radians);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -width / 2.0, -height / 2.0);
  // Dividing by the scale cancels it: at 0.44 the drawing gets a line of about 6.9, which ends up
  // 3 points wide.
  draw(cr, 3 / scale);
  return canvas;
}

Canvas tipped(int width, int height, int drawingWidth, int drawingHeight, double turn,
              const Drawing& draw) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // Nothing is scaled here, so the canvas must be large enough for the turned drawing or its
  // corners are cut off.
  cairo_translate(cr, width / 2.0, height / 2.0);
  cairo_rotate(cr, turn * std::numbers::pi / 180);
  cairo_translate(cr, -drawingWidth / 2.0, -drawingHeight / 2.0);
  draw(cr, 4);
  return canvas;
}

void shelfPlank(cairo_t* cr, double x, double y, double width) {
  paint::softShadow(cr, x + width / 2, y + 2, width * 0.45, 6, 0.2);
  shape::roundedBox(cr, x, y, width, 12, 5);
  paint::cartoon(cr, kWood.shade(0.2), {.outlineWidth = 4});
  // The front face overlaps the top by 2 points and ends 20 below `y`, the plank's full height.
  shape::roundedBox(cr, x + 2, y + 10, width - 4, 10, 4);
  paint::cartoon(cr, kWood.shade(-0.15), {.outlineWidth = 4, .gloss = false});
}

void shelfUpright(cairo_t* cr, double x, double top, double height) {
  shape::roundedBox(cr, x - 6, top, 12, height, 6);
  paint::cartoon(cr, kWood.shade(-0.1), {.outlineWidth = 4});
}

void twinkle(cairo_t* cr, double x, double y) {
  shape::star(cr, x, y, 30, 12, 4);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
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
