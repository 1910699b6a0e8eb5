#include <tuple>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/CleaningArt.h"

namespace {
// The pump stands on the dresser beside the cook's head, its bottom edge on the dresser top;
// the hose's nozzle, at the top left, reaches the cap.
constexpr int kWidth = 160, kHeight = 250;

void nozzle(cairo_t* cr, double line) {
  cairo_save(cr);
  cairo_translate(cr, 16, 160);
  cairo_rotate(cr, -0.5);
  shape::roundedBox(cr, -7, -22, 14, 26, 5);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  cairo_restore(cr);
}

void airPuff(cairo_t* cr, double line) {
  for (auto [x, y, r] : {std::tuple{6.0, 128.0, 8.0}, {18.0, 116.0, 6.0}, {4.0, 110.0, 5.0}}) {
    shape::ellipse(cr, x, y, r, r);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.5, .gloss = false});
  }
}

// A red stand pump with a yellow T-handle and a round gauge; pushed, the handle is down and a
// puff of air leaves the nozzle.
void pump(cairo_t* cr, bool pushed, double line) {
  paint::softShadow(cr, 80, 244, 40, 6);
  shape::smoothOpen(cr, {{60, 216}, {30, 226}, {12, 204}, {14, 168}});
  cleaning::tube(cr, 9, palette::kOcean, line * 0.8);
  nozzle(cr, line);
  const double handleY = pushed ? 74 : 24;
  shape::roundedBox(cr, 75, handleY, 10, 100 - handleY, 4);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  shape::roundedBox(cr, 26, handleY - 10, 108, 20, 10);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line});
  shape::roundedBox(cr, 50, 228, 60, 18, 8);
  paint::cartoon(cr, palette::kChocolate.shade(0.2), {.outlineWidth = line});
  shape::roundedBox(cr, 57, 100, 46, 134, 16);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  shape::roundedBox(cr, 52, 92, 56, 18, 7);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  shape::ellipse(cr, 80, 176, 15, 15);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8, .gloss = false});
  cairo_move_to(cr, 80, 176);
  cairo_line_to(cr, pushed ? 89 : 72, 168);
  paint::outline(cr, line * 0.8, palette::kCherry.shade(-0.3));
  cairo_new_path(cr);
  if (pushed) airPuff(cr, line);
}

Canvas machine(bool pushed) {
  Canvas canvas(kWidth, kHeight);
  pump(canvas.cr(), pushed, 4);
  return canvas;
}

Canvas icon() {
  return cleaning::toolIcon(kWidth, kHeight, 3,
                            [](cairo_t* cr, double line) { pump(cr, false, line); });
}

// Frame 0 is the pump at rest, frame 1 with the handle pushed down.
void writeAirPump(AssetOutput& output) {
  output.writePng("scenes/cleaning/buttons/0.png", icon());
  output.writePng("scenes/cleaning/pump/0.png", machine(false));
  output.writePng("scenes/cleaning/pump/1.png", machine(true));
}

const ModuleRegistration kRegistration("cleaning-pump", writeAirPump);
}  // namespace
