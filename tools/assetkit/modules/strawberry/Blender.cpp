#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// A stick blender, 120 x 200: the motor grip on top with its button, the shaft, and the bell
// round the blade at the bottom, which dips under the cream when the blender stands over the
// bowl (the cream is drawn above it).
constexpr int kWidth = 120, kHeight = 200;

void blender(cairo_t* cr, double line) {
  shape::roundedBox(cr, 51, 86, 18, 80, 7);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  cairo_move_to(cr, 26, 196);
  cairo_curve_to(cr, 26, 168, 44, 156, 60, 156);
  cairo_curve_to(cr, 76, 156, 94, 168, 94, 196);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line});
  shape::roundedBox(cr, 32, 188, 56, 8, 4);
  paint::flat(cr, palette::kOutline.withAlpha(0.5));
  shape::roundedBox(cr, 24, 6, 72, 92, 28);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  shape::roundedBox(cr, 36, 80, 48, 16, 7);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.7, .gloss = false});
  shape::ellipse(cr, 60, 36, 11, 11);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
  for (int i = 0; i < 3; ++i) {
    shape::roundedBox(cr, 40, 54 + i * 7, 40, 3, 1.5);
    paint::flat(cr, palette::kCherry.shade(-0.35));
  }
}

void writeBlender(AssetOutput& output) {
  output.writePng("scenes/strawberry/blender-machine-1.png",
                  kitchen::picture(kWidth, kHeight, blender));
  // Tipped in its slot, as if about to blend, so that it fills the plate.
  output.writePng("scenes/strawberry/buttons/4.png", kitchen::slotPicture(
                                                         kWidth - 40, kHeight,
                                                         [](cairo_t* cr, double line) {
                                                           cairo_translate(cr, -20, 0);
                                                           blender(cr, line);
                                                         },
                                                         28));
}

const ModuleRegistration kRegistration("strawberry-blender", writeBlender);
}  // namespace
