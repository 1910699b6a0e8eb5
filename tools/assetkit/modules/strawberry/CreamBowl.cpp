#include "modules/strawberry/CreamBowl.h"

#include <cmath>
#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace strawberry {

fruit::Bowl creamBowlIn(double x, double y, int width, int height) {
  return {.cx = kRimX - (x - width / 2.0),
          .rimY = (y + height / 2.0) - kRimY,
          .rx = 124,
          .depth = 112,
          .colour = palette::kSky};
}

namespace {
constexpr int kFrames = 6;

Canvas bowlPicture() {
  Canvas canvas(kBowlWidth, kBowlHeight);
  fruit::bowl(canvas.cr(), creamBowlIn(kBowlX, kBowlY, kBowlWidth, kBowlHeight));
  return canvas;
}

// The cream turns from white to strawberry pink as the blender runs: frame 0 is the cream
// just poured, 1 has the cut strawberries on it, the last is smooth pink cream with one
// strawberry on top.
Canvas creamFrame(int frame) {
  Canvas canvas(kCreamWidth, kCreamHeight);
  cairo_t* cr = canvas.cr();
  const fruit::Bowl bowl = creamBowlIn(kCreamX, kCreamY, kCreamWidth, kCreamHeight);
  const double mix = frame <= 1 ? 0 : (frame - 1) / double(kFrames - 2);
  const Rgb colour{
      fruit::kWhippedCream.r + (fruit::kStrawberryCream.r - fruit::kWhippedCream.r) * mix,
      fruit::kWhippedCream.g + (fruit::kStrawberryCream.g - fruit::kWhippedCream.g) * mix,
      fruit::kWhippedCream.b + (fruit::kStrawberryCream.b - fruit::kWhippedCream.b) * mix};
  const double height = 42 + frame * 2;
  fruit::cream(cr, bowl, height, colour);
  // Pieces of strawberry sink in as the cream is blended: fewer and smaller each frame.
  const int pieces = frame == 0 ? 0 : 6 - frame;
  for (int i = 0; i < pieces; ++i) {
    const double offset = i - (pieces - 1) / 2.0;
    const double lift = 0.55 + 0.3 * (1 - std::abs(offset) / 2.5);
    fruit::strawberryHalf(cr, bowl.cx + offset * 40, bowl.rimY - height * lift, 40 - frame * 4,
                          offset * 14);
  }
  if (frame == kFrames - 1) fruit::strawberry(cr, bowl.cx + 6, bowl.rimY - height * 1.15, 32, 8);
  return canvas;
}

// The cream's slot picture: a carton of cream with a pink gable top and a swirl on its face.
Canvas creamCarton() {
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 48, 90, 30, 5);
  shape::roundedBox(cr, 24, 34, 48, 56, 6);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
  cairo_move_to(cr, 24, 36);
  cairo_line_to(cr, 34, 14);
  cairo_line_to(cr, 62, 14);
  cairo_line_to(cr, 72, 36);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 3.5});
  shape::roundedBox(cr, 36, 6, 24, 10, 3);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 3});
  shape::roundedBox(cr, 24, 42, 48, 12, 0);
  paint::flat(cr, palette::kPink.withAlpha(0.8));
  const fruit::Bowl dish{.cx = 48, .rimY = 76, .rx = 16, .depth = 8, .colour = palette::kWhite};
  fruit::cream(cr, dish, 14, fruit::kWhippedCream);
  shape::roundedBox(cr, 24, 34, 48, 56, 6);
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
  return canvas;
}

void writeCream(AssetOutput& output) {
  output.writePng("scenes/strawberry/cream-bowl.png", bowlPicture());
  for (int frame = 0; frame < kFrames; ++frame)
    output.writePng("scenes/strawberry/mixingAnim/" + std::to_string(frame) + ".png",
                    creamFrame(frame));
  output.writePng("scenes/strawberry/buttons/3.png", creamCarton());
}

const ModuleRegistration kRegistration("strawberry-cream", writeCream);
}  // namespace
}  // namespace strawberry
