#include <utility>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The stove's knob round (cx, cy), its pointer up.
void knobAt(cairo_t* cr, double cx, double cy, double radius, double line) {
  shape::ellipse(cr, cx, cy, radius, radius);
  paint::cartoon(cr, palette::kOutline.shade(0.35), {.outlineWidth = line});
  shape::roundedBox(cr, cx - radius * 0.2, cy - radius * 0.88, radius * 0.4, radius * 1.2,
                    radius * 0.2);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.75});
}

// 300 x 180: a table-top gas stove; its burner ring is at (150, 70), where the flame rises,
// two supports reach up to the pan's bottom at the top edge, and the knob's place is at
// (154, 124) from the top, where the scene puts the knob picture, at (318, 140). The lit stove of
// the tool slot has its knob on.
void stove(cairo_t* cr, double line, bool lit) {
  for (double x : {62.0, 238.0}) {
    shape::roundedBox(cr, x - 6, 0, 12, 86, 5);
    paint::cartoon(cr, palette::kOutline.shade(0.3), {.outlineWidth = line * 0.6});
  }
  cairo_translate(cr, 0, 40);
  paint::softShadow(cr, 150, 134, 140, 7, 0.3);
  shape::roundedBox(cr, 10, 40, 280, 92, 18);
  paint::cartoon(cr, palette::kWhite.shade(-0.05), {.outlineWidth = line});
  shape::roundedBox(cr, 24, 56, 252, 52, 12);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8, .gloss = false});
  shape::ellipse(cr, 154, 84, 24, 24);
  kitchen::fill(cr, palette::kOutline.withAlpha(0.4));
  shape::ellipse(cr, 150, 32, 92, 16);
  paint::cartoon(cr, palette::kOutline.shade(0.25), {.outlineWidth = line});
  shape::ellipse(cr, 150, 30, 58, 10);
  paint::cartoon(cr, kitchen::kSteel, {.outlineWidth = line * 0.8});
  if (!lit) return;
  knobAt(cr, 154, 84, 24, line * 0.8);
  for (auto [x, height] : {std::pair{110.0, 40.0}, {150.0, 56.0}, {190.0, 40.0}}) {
    shape::smoothClosed(cr, {{x - 16, 28},
                             {x - 10, 28 - height * 0.5},
                             {x, 28 - height},
                             {x + 12, 28 - height * 0.45},
                             {x + 16, 28}});
    paint::cartoon(cr, palette::kTangerine, {.outlineWidth = line * 0.8});
    shape::ellipse(cr, x, 22, 7, 9);
    kitchen::fill(cr, palette::kSunshine);
  }
}

// 60 x 60: the stove's knob, its pointer up (off); the scene turns nothing, the flame says on.
Canvas knob() {
  Canvas canvas(60, 60);
  cairo_t* cr = canvas.cr();
  knobAt(cr, 30, 30, 25, 4);
  return canvas;
}

void writeStove(AssetOutput& output) {
  output.writePng(
      "scenes/mixing/buttons/3.png",
      kitchen::slotPicture(300, 180, [](cairo_t* cr, double line) { stove(cr, line, true); }));
  output.writePng(
      "scenes/mixing/stove.png",
      kitchen::picture(300, 180, [](cairo_t* cr, double line) { stove(cr, line, false); }));
  output.writePng("scenes/mixing/stove-on-off-btn.png", knob());
}

const ModuleRegistration kRegistration("mixing-stove", writeStove);
}  // namespace
