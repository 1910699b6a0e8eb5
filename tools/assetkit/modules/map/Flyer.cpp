#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// The wing's tip for each frame: up, level, down; the game shows them 0, 1, 2 in a loop.
constexpr shape::Point kWingTips[] = {{72, 2}, {94, 30}, {70, 78}};

// A feathered wing from the shoulder to the tip, its back edge curving back to the body.
void wing(cairo_t* cr, shape::Point tip, Rgb colour) {
  cairo_move_to(cr, 44, 42);
  cairo_curve_to(cr, 50, 36, tip.x - 14, tip.y, tip.x, tip.y);
  cairo_curve_to(cr, tip.x - 2, (tip.y + 46) / 2 + 6, 70, 50, 60, 50);
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = 3.5});
}

// 100 x 80: a round little bird flying to the left, the way both flyers cross the map.
Canvas bird(shape::Point tip) {
  Canvas canvas(100, 80);
  cairo_t* cr = canvas.cr();
  const Rgb feathers = palette::kSky, belly = palette::kCream;
  // The far wing behind the body, then the body, the tail and the near wing.
  wing(cr, {tip.x - 10, (tip.y + 30) / 2 - 6}, feathers.shade(-0.2));
  cairo_move_to(cr, 70, 44);
  cairo_line_to(cr, 94, 34);
  cairo_line_to(cr, 92, 54);
  cairo_close_path(cr);
  paint::cartoon(cr, feathers.shade(-0.1), {.outlineWidth = 3.5});
  shape::ellipse(cr, 50, 46, 28, 22);
  paint::cartoon(cr, feathers, {.outlineWidth = 4});
  shape::ellipse(cr, 46, 54, 18, 11);
  paint::flat(cr, belly);
  cairo_move_to(cr, 24, 40);
  cairo_line_to(cr, 8, 46);
  cairo_line_to(cr, 24, 50);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 3});
  shape::ellipse(cr, 36, 38, 6, 6.5);
  paint::flat(cr, palette::kWhite);
  shape::ellipse(cr, 35, 38, 3.5, 4);
  paint::flat(cr, palette::kOutline);
  shape::ellipse(cr, 34, 36.5, 1.3, 1.3);
  paint::flat(cr, palette::kWhite);
  shape::ellipse(cr, 42, 48, 5, 3);
  paint::flat(cr, palette::kPink.withAlpha(0.7));
  wing(cr, tip, feathers.shade(0.1));
  return canvas;
}

void writeFlyer(AssetOutput& output) {
  for (int frame = 0; frame < 3; ++frame)
    output.writePng("scenes/2 map/anim/" + std::to_string(frame) + ".png", bird(kWingTips[frame]));
}

const ModuleRegistration kRegistration("map-flyer", writeFlyer);
}  // namespace
