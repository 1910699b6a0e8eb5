#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// A stick blender, 120 x 200: the motor grip on top with its button, the shaft, and the bell
// round the blade at the bottom, which dips under the cream when the blender stands over the
// bowl (the cream is drawn above it).
constexpr int kWidth = 120, kHeight = 200;

void blender(cairo_t* cr, double line) {
  shape::roundedBox(cr, 54, 86, 12, 80, 5);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  cairo_move_to(cr, 36, 196);
  cairo_curve_to(cr, 36, 170, 48, 160, 60, 160);
  cairo_curve_to(cr, 72, 160, 84, 170, 84, 196);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line});
  shape::roundedBox(cr, 40, 190, 40, 6, 3);
  paint::flat(cr, palette::kOutline.withAlpha(0.5));
  shape::roundedBox(cr, 32, 6, 56, 90, 24);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  shape::roundedBox(cr, 42, 80, 36, 14, 6);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.7, .gloss = false});
  shape::ellipse(cr, 60, 36, 9, 9);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
  for (int i = 0; i < 3; ++i) {
    shape::roundedBox(cr, 44, 54 + i * 7, 32, 3, 1.5);
    paint::flat(cr, palette::kCherry.shade(-0.35));
  }
}

Canvas machine() {
  Canvas canvas(kWidth, kHeight);
  blender(canvas.cr(), 4);
  return canvas;
}

Canvas icon() {
  constexpr double scale = (fruit::kToolIcon - 6) / double(kHeight);
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  cairo_translate(canvas.cr(), (fruit::kToolIcon - kWidth * scale) / 2, 3);
  cairo_scale(canvas.cr(), scale, scale);
  blender(canvas.cr(), 3 / scale);
  return canvas;
}

void writeBlender(AssetOutput& output) {
  output.writePng("scenes/strawberry/blender-machine-1.png", machine());
  output.writePng("scenes/strawberry/buttons/4.png", icon());
}

const ModuleRegistration kRegistration("strawberry-blender", writeBlender);
}  // namespace
