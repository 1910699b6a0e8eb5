#include "modules/steps/ToolbarPieces.h"

#include <algorithm>

#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace toolbar {
namespace {
constexpr int kRackWidth = 130;
constexpr Rgb kWood = palette::kCaramel;
}  // namespace

Canvas rack(int height, std::initializer_list<double> plateOffsets) {
  Canvas canvas(kRackWidth, height);
  cairo_t* cr = canvas.cr();
  // The posts reach just past the plates, so the rack stays clear of what stands below it.
  const double top = height / 2.0 - std::max(plateOffsets) - 60;
  const double bottom = height / 2.0 - std::min(plateOffsets) + 66;
  for (double x : {22.0, kRackWidth - 22.0}) {
    shape::roundedBox(cr, x - 7, std::max(6.0, top), 14,
                      std::min(height - 6.0, bottom) - std::max(6.0, top), 7);
    paint::cartoon(cr, kWood, {.outlineWidth = 4});
  }
  for (double offset : plateOffsets) {
    const double cy = height / 2.0 - offset;
    shape::roundedBox(cr, 12, cy + 40, kRackWidth - 24, 14, 7);
    paint::cartoon(cr, kWood.shade(-0.1), {.outlineWidth = 4});
    shape::ellipse(cr, kRackWidth / 2.0, cy, 52, 52);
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
