#include <cmath>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/CleaningArt.h"

namespace {
// The hand shower: its head at the top left, facing down and to the left, where the spray
// particles start (12 from the left, 30 from the top); the handle runs to the bottom right.
constexpr int kWidth = 110, kHeight = 130;
constexpr double kHeadX = 38, kHeadY = 38;
constexpr double kTilt = 0.8;

void handle(cairo_t* cr, double line) {
  shape::smoothOpen(cr, {{98, 126}, {104, 112}, {92, 98}});
  cleaning::tube(cr, 8, palette::kSilver.shade(-0.2), line * 0.8);
  cairo_save(cr);
  cairo_translate(cr, kHeadX, kHeadY);
  cairo_rotate(cr, -kTilt);
  shape::roundedBox(cr, -12, 18, 24, 74, 12);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = line});
  shape::roundedBox(cr, -12, 78, 24, 10, 4);
  paint::cartoon(cr, palette::kOcean, {.outlineWidth = line * 0.7, .gloss = false});
  cairo_restore(cr);
}

// The round head seen at a slant: its rim, then the plate with the holes the water leaves.
void head(cairo_t* cr, bool on, double line) {
  cairo_save(cr);
  cairo_translate(cr, kHeadX, kHeadY);
  cairo_rotate(cr, kTilt);
  shape::ellipse(cr, 0, 0, 34, 24);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line});
  shape::ellipse(cr, -6, 4, 26, 16);
  paint::fillVertical(cr, on ? palette::kSky.shade(0.5) : palette::kSilver.shade(-0.1),
                      on ? palette::kSky : palette::kSilver.shade(-0.3));
  paint::outline(cr, line * 0.6);
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    const double angle = i * 0.9;
    shape::ellipse(cr, -6 + std::cos(angle) * (i ? 14 : 0), 4 + std::sin(angle) * (i ? 8 : 0), 2.6,
                   2.6);
  }
  cleaning::fill(cr, on ? palette::kWhite : palette::kOutline.withAlpha(0.6));
  cairo_restore(cr);
}

// The first drops, just out of the holes, so the shower reads as running at a glance.
void drops(cairo_t* cr, double line) {
  for (auto [x, y] : {std::pair{10.0, 62.0}, {24.0, 72.0}, {4.0, 82.0}, {18.0, 92.0}}) {
    shape::smoothClosed(cr, {{x, y - 9}, {x + 5, y + 1}, {x, y + 5}, {x - 5, y + 1}});
    paint::cartoon(cr, palette::kSky.shade(0.3), {.outlineWidth = line * 0.5});
  }
}

void shower(cairo_t* cr, bool on, double line) {
  handle(cr, line);
  head(cr, on, line);
  if (on) drops(cr, line);
}

Canvas held(bool on) {
  Canvas canvas(kWidth, kHeight);
  shower(canvas.cr(), on, 4);
  return canvas;
}

Canvas icon() {
  return cleaning::toolIcon(kWidth, kHeight, 3.5,
                            [](cairo_t* cr, double line) { shower(cr, false, line); });
}

void writeHandShower(AssetOutput& output) {
  output.writePng("scenes/cleaning/buttons/1.png", icon());
  output.writePng("scenes/cleaning/shower--off.png", held(false));
  output.writePng("scenes/cleaning/shower--on.png", held(true));
}

const ModuleRegistration kRegistration("cleaning-shower", writeHandShower);
}  // namespace
