#include <cmath>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// The party table across the bottom of the menu: a spotted cloth with a scalloped hem, and the
// shade under the table between the scallops, where the boy's shoes would peek out.
Canvas table() {
  Canvas canvas(640, 210);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 120, 640, 90);
  paint::fillVertical(cr, palette::kChocolate.shade(-0.2), palette::kChocolate.shade(-0.45));
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 140);
  for (int i = 0; i < 11; ++i) {
    const double x = -10 + i * 60;
    cairo_curve_to(cr, x + 10, 212, x + 50, 212, x + 60, 140);
  }
  cairo_line_to(cr, 650, 120);
  cairo_line_to(cr, -10, 120);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5, .gloss = false});
  shape::roundedBox(cr, -10, 14, 660, 140, 24);
  paint::fillVertical(cr, palette::kPink.shade(0.3), palette::kPink);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 12; ++column)
      shape::ellipse(cr, 20 + column * 56 + (row % 2) * 28, 44 + row * 40, 8, 6);
  setColour(cr, palette::kWhite.withAlpha(0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

void drips(cairo_t* cr, double left, double right, double top, Rgb icing) {
  cairo_move_to(cr, left, top - 8);
  cairo_line_to(cr, right, top - 8);
  const int count = static_cast<int>((right - left) / 38);
  for (int i = count; i >= 0; --i) {
    const double x = left + (right - left) * i / count;
    const double depth = 18 + (i * 7 % 3) * 10;
    cairo_line_to(cr, x + 8, top + 4);
    cairo_curve_to(cr, x + 8, top + depth, x - 8, top + depth, x - 8, top + 4);
  }
  cairo_close_path(cr);
  paint::cartoon(cr, icing, {.outlineWidth = 4});
}

// The menu centres the cake's picture at design x 220, where the sound button sits; the
// picture is wide so that the cake itself stands right of that button, under the cook's
// piping bag. kCakePlace maps the cake's own drawing (380 x 400, plate foot at y 384) into it.
constexpr int kCakeWidth = 800, kCakeHeight = 400;
constexpr double kCakeScale = 0.72;
constexpr double kCakeLeft = 650 - 190 * kCakeScale, kCakeTop = 384 * (1 - kCakeScale);
// Where the twinkle sprite is centred in the cake's picture (y down), and where its star shows.
constexpr double kTwinkleX = 268, kTwinkleY = kCakeHeight - 342;
constexpr double kGlintX = kCakeLeft + 268 * kCakeScale, kGlintY = kCakeTop + 58 * kCakeScale;

// A two-tier party cake on a stand; the twinkle glints above its right side.
Canvas cake() {
  Canvas canvas(kCakeWidth, kCakeHeight);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, kCakeLeft, kCakeTop);
  cairo_scale(cr, kCakeScale, kCakeScale);
  paint::softShadow(cr, 190, 384, 150, 12);
  cairo_move_to(cr, 150, 350);
  cairo_line_to(cr, 230, 350);
  cairo_line_to(cr, 246, 382);
  cairo_line_to(cr, 134, 382);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = 4});
  shape::ellipse(cr, 190, 350, 172, 20);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
  shape::roundedBox(cr, 38, 226, 304, 122, 22);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 5});
  drips(cr, 40, 340, 236, palette::kWhite);
  shape::roundedBox(cr, 96, 126, 188, 108, 20);
  paint::cartoon(cr, palette::kCream, {.outlineWidth = 5});
  drips(cr, 98, 282, 136, palette::kBubblegum);
  const Rgb sprinkles[] = {palette::kSky, palette::kSunshine, palette::kMint, palette::kGrape};
  for (int i = 0; i < 18; ++i) {
    const double x = 60 + (i * 53 % 260), y = 290 + (i * 17 % 46);
    const double x2 = 116 + (i * 37 % 150), y2 = 180 + (i * 13 % 40);
    for (auto [px, py] : {std::pair{x, y}, {x2, y2}}) {
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_rotate(cr, i * 0.7);
      shape::roundedBox(cr, -7, -2.5, 14, 5, 2.5);
      setColour(cr, sprinkles[i % 4]);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  shape::blob(cr, 190, 118, 46, 22, 5, 0.12);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4});
  shape::ellipse(cr, 190, 90, 22, 22);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
  shape::smoothOpen(cr, {{192, 70}, {198, 52}, {212, 42}});
  paint::outline(cr, 5, palette::kLeaf.shade(-0.3));
  cairo_new_path(cr);
  return canvas;
}

// The twinkle is centred on a fixed point of the cake's picture, so its picture reaches from
// there to the glint on the cake.
Canvas twinkle(double radius) {
  constexpr double kReach = 44;
  const double dx = kGlintX - kTwinkleX, dy = kGlintY - kTwinkleY;
  const int width = static_cast<int>(2 * (std::abs(dx) + kReach));
  const int height = static_cast<int>(2 * (std::abs(dy) + kReach));
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double x = width / 2.0 + dx, y = height / 2.0 + dy;
  paint::glow(cr, x, y, radius * 1.4, palette::kWhite.withAlpha(0.75));
  shape::star(cr, x, y, radius, radius * 0.24, 4);
  paint::fillVertical(cr, palette::kWhite, palette::kSunshine);
  cairo_new_path(cr);
  return canvas;
}

void writeProps(AssetOutput& output) {
  output.writePng("scenes/mainMenu/table.png", table());
  output.writePng("scenes/mainMenu/cake.png", cake());
  // The cake's two-frame twinkle: a small glint, then a bright one.
  output.writePng("scenes/mainMenu/anim/0.png", twinkle(16));
  output.writePng("scenes/mainMenu/anim/1.png", twinkle(30));
}

const ModuleRegistration kRegistration("main-menu-props", writeProps);
}  // namespace
