#include "modules/steps/ToolbarPieces.h"

#include <algorithm>
#include <cmath>

#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace toolbar {
namespace {
constexpr int kRackWidth = 130;
constexpr Rgb kWood = palette::kCaramel;
}  // namespace

Canvas rack(int height, std::initializer_list<shape::Point> plates) {
  // Wider than the rack where a plate stands off its middle, so that the plate is not cut;
  // the scenes place the picture by its centre, so the rack itself stays where it was.
  double reach = 0;
  for (const shape::Point& plate : plates) reach = std::max(reach, std::abs(plate.x));
  const int width = kRackWidth + 2 * static_cast<int>(std::ceil(reach));
  const double middle = width / 2.0, left = middle - kRackWidth / 2.0;
  double highest = 0, lowest = 0;
  for (const shape::Point& plate : plates) {
    highest = std::max(highest, plate.y);
    lowest = std::min(lowest, plate.y);
  }
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // The posts reach just past the plates, so the rack stays clear of what stands below it.
  const double top = height / 2.0 - highest - 60;
  const double bottom = height / 2.0 - lowest + 66;
  for (double x : {left + 22.0, left + kRackWidth - 22.0}) {
    shape::roundedBox(cr, x - 7, std::max(6.0, top), 14,
                      std::min(height - 6.0, bottom) - std::max(6.0, top), 7);
    paint::cartoon(cr, kWood, {.outlineWidth = 4});
  }
  for (const shape::Point& plate : plates) {
    const double cy = height / 2.0 - plate.y;
    shape::roundedBox(cr, left + 12, cy + 40, kRackWidth - 24, 14, 7);
    paint::cartoon(cr, kWood.shade(-0.1), {.outlineWidth = 4});
    shape::ellipse(cr, middle + plate.x, cy, 52, 52);
    paint::fillRadial(cr, palette::kCream, palette::kCream.shade(-0.12));
    paint::outline(cr, 4, kWood.shade(-0.3));
    cairo_new_path(cr);
  }
  return canvas;
}

Canvas disc(Rgb colour, const Canvas& icon) {
  constexpr int kSize = 92;
  Canvas canvas(kSize, kSize);
  buttons::roundBase(canvas.cr(), kSize / 2.0, kSize / 2.0 - 2, 40, colour);
  canvas.paintCanvas(icon, 16, 14);
  return canvas;
}

}  // namespace toolbar
