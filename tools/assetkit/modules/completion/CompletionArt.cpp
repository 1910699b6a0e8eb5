/*
 * Draws the pictures used for rewards, each on a canvas of its own that is returned to the caller.
 * The board and the cards share one frame, which leaves a panel for the contents drawn after it.
 * Shapes are painted from back to front, so later ones hide the joints and ends of earlier ones.
 * Where a path is stroked by hand it is cleared afterwards, so that it doesn't run into the next
 * shape.
 */
#include "modules/completion/CompletionArt.h"

#include <cmath>

#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace completion {
namespace {
constexpr Rgb kWood = Rgb::hex(0xd9965b);

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// The insets give a border 28 wide all round: the outer box ends at w - 6 and h - 16, the inner at
// w - 34 and h - 44. On 560 x 720 the inside runs from 34 to 526 across and from 34 to 676 down.
// The extra space at the bottom is for the shadow.
void frame(cairo_t* cr, double w, double h, Rgb border, Rgb inside) {
  paint::softShadow(cr, w / 2, h - 14, w / 2 - 12, 16, 0.3);
  shape::roundedBox(cr, 6, 6, w - 12, h - 22, 36);
  paint::cartoon(cr, border, {.outlineWidth = 6});
  shape::roundedBox(cr, 34, 34, w - 68, h - 78, 20);
  paint::fillVertical(cr, inside.shade(0.3), inside);
  paint::outline(cr, 5, border.shade(-0.35));
  cairo_new_path(cr);
}

// A cupcake with a candle, for the board of steps that show no picture of their own.
void cupcake(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 110, cy);
  cairo_line_to(cr, cx + 110, cy);
  cairo_line_to(cr, cx + 80, cy + 150);
  cairo_line_to(cr, cx - 80, cy + 150);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 6});
  // The pleats draw together with the cup's slanting sides: the outermost goes from 80 to 60 off
  // the middle while the side goes from 110 to 80.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * 40, cy + 10);
    cairo_line_to(cr, cx + i * 30, cy + 140);
  }
  paint::outline(cr, 4, palette::kSky.shade(-0.3));
  cairo_new_path(cr);
  shape::blob(cr, cx, cy - 50, 130, 70, 6, 0.08);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 6});
  shape::blob(cr, cx, cy - 120, 80, 44, 5, 0.1, 1);
  paint::cartoon(cr, palette::kPink.shade(0.2), {.outlineWidth = 6});
  shape::roundedBox(cr, cx - 12, cy - 230, 24, 80, 8);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 5});
  shape::blob(cr, cx, cy - 256, 16, 26, 3, 0.15);
  paint::fillVertical(cr, palette::kSunshine, palette::kTangerine);
  paint::outline(cr, 4);
  cairo_new_path(cr);
}
}  // namespace

Canvas ribbon(int width, int height, Rgb colour, const std::string& text) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height, tail = h * 0.45;
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? tail : w - tail;
    cairo_move_to(cr, x, h * 0.3);
    cairo_line_to(cr, x - side * tail, h * 0.34);
    cairo_line_to(cr, x - side * tail * 0.6, h * 0.6);
    cairo_line_to(cr, x - side * tail, h * 0.86);
    cairo_line_to(cr, x, h * 0.82);
    cairo_close_path(cr);
    paint::cartoon(cr, colour.shade(-0.25), {.outlineWidth = 5});
  }
  // Both edges of the band bow by the same amount, so it stays 0.6 h thick. At mid-width it runs
  // from 0.045 h to 0.645 h, and the text, centred at 0.38 h with a size of 0.36 h, lies within
  // that.
  cairo_move_to(cr, tail * 0.8, h * 0.12);
  cairo_curve_to(cr, w * 0.35, h * 0.02, w * 0.65, h * 0.02, w - tail * 0.8, h * 0.12);
  cairo_line_to(cr, w - tail * 0.8, h * 0.72);
  cairo_curve_to(cr, w * 0.65, h * 0.62, w * 0.35, h * 0.62, tail * 0.8, h * 0.72);
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = 6});
  lettering::drawCentred(cr, text, w / 2, h * 0.38, {.size = h * 0.36, .rimWidth = 6});
  return canvas;
}

Canvas bigStar(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0;
  // A five-pointed star reaches less far below its centre than above it, so the centre is lowered
  // by 4%. At size 130 it lies at 67.6 with a radius of 59.8, which leaves 7.8 above the top
  // point.
  shape::star(cr, c, c * 1.04, c * 0.92, c * 0.46, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = size * 0.05});
  shape::star(cr, c, c * 1.04, c * 0.5, c * 0.25, 5);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.6), palette::kWhite.withAlpha(0));
  cairo_new_path(cr);
  return canvas;
}

Canvas medal() {
  Canvas canvas(280, 280);
  cairo_t* cr = canvas.cr();
  // Sixteen points stand 360 / 16 = 22.5 degrees apart, so 11.25 turns the star by half a step.
  shape::star(cr, 140, 140, 136, 112, 16, 11.25);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 6});
  shape::ellipse(cr, 140, 140, 104, 104);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 6});
  // A chef's hat: a puffy top over a band.
  for (auto [x, y, r] : {std::tuple{104.0, 118.0, 32.0}, {176.0, 118.0, 32.0}, {140.0, 98.0, 40.0}})
    shape::ellipse(cr, x, y, r, r);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
  shape::roundedBox(cr, 96, 124, 88, 60, 12);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
  cairo_move_to(cr, 118, 150);
  cairo_line_to(cr, 118, 176);
  cairo_move_to(cr, 162, 150);
  cairo_line_to(cr, 162, 176);
  paint::outline(cr, 4, palette::kSilver.shade(-0.2));
  cairo_new_path(cr);
  return canvas;
}

Canvas emptyBoard() {
  Canvas canvas(560, 720);
  frame(canvas.cr(), 560, 720, kWood, palette::kCream);
  return canvas;
}

Canvas board() {
  Canvas canvas = emptyBoard();
  // The 400 is the height of the cup's rim, not the cake's middle: the cup ends at 550 and the
  // candle's top is at 170, both inside the frame's 34 to 676.
  cupcake(canvas.cr(), 280, 400);
  return canvas;
}

Canvas recipeCard() {
  Canvas canvas(540, 700);
  cairo_t* cr = canvas.cr();
  frame(cr, 540, 700, palette::kSky, palette::kWhite);
  for (double y = 160; y < 620; y += 56) {
    cairo_move_to(cr, 70, y);
    cairo_line_to(cr, 470, y);
  }
  paint::outline(cr, 3, palette::kSky.withAlpha(0.5));
  cairo_new_path(cr);
  lettering::drawCentred(
      cr, "My Cake", 270, 118,
      {.size = 52, .top = palette::kOcean.shade(0.2), .bottom = palette::kOcean, .rimWidth = 5});
  for (int i = 0; i < 3; ++i) {
    shape::heart(cr, 170 + i * 100, 260 + (i == 1 ? -16 : 0), 64);
    paint::cartoon(cr, palette::kPink, {.outlineWidth = 5});
  }
  shape::ellipse(cr, 270, 40, 24, 24);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  return canvas;
}

Canvas partyCard() {
  Canvas canvas(560, 680);
  cairo_t* cr = canvas.cr();
  frame(cr, 560, 680, palette::kGrape, palette::kCream);
  const Rgb flags[] = {palette::kCherry, palette::kSunshine, palette::kSky, palette::kMint};
  shape::smoothOpen(cr, {{40, 60}, {280, 110}, {520, 60}});
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // The flags hang from a parabola through the string's three points: 60 at x 40 and 520, 110 at
    // x 280. The first flag, at x 70, gets 60 + 50 * (1 - 0.766) = 71.7.
    const double x = 70 + i * 60, y = 60 + 50 * (1 - std::pow((x - 280) / 240, 2));
    cairo_move_to(cr, x - 22, y - 4);
    cairo_line_to(cr, x + 22, y - 4);
    cairo_line_to(cr, x, y + 42);
    cairo_close_path(cr);
    paint::cartoon(cr, flags[i % 4], {.outlineWidth = 4});
  }
  return canvas;
}

Canvas balloon(Rgb colour) {
  Canvas canvas(120, 170);
  cairo_t* cr = canvas.cr();
  // The string is drawn first so that the balloon, which reaches down to 118, and the knot hide
  // where it starts at 116.
  shape::smoothOpen(cr, {{60, 116}, {52, 134}, {66, 150}, {58, 170}});
  paint::outline(cr, 3);
  cairo_new_path(cr);
  shape::ellipse(cr, 60, 60, 52, 58);
  paint::cartoon(cr, colour, {.outlineWidth = 5});
  cairo_move_to(cr, 52, 124);
  cairo_line_to(cr, 68, 124);
  cairo_line_to(cr, 60, 114);
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = 4, .gloss = false});
  shape::ellipse(cr, 42, 38, 10, 16);
  setColour(cr, palette::kWhite.withAlpha(0.7));
  cairo_fill(cr);
  return canvas;
}

Canvas spoon() {
  Canvas canvas(80, 260);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 30, 80, 20, 172, 10);
  paint::cartoon(cr, kWood, {.outlineWidth = 5});
  shape::ellipse(cr, 40, 52, 32, 44);
  paint::cartoon(cr, kWood, {.outlineWidth = 5});
  return canvas;
}

Canvas whisk() {
  Canvas canvas(90, 260);
  cairo_t* cr = canvas.cr();
  // Each wire leaves the handle's top, loops over and comes back to it. The three share one path,
  // stroked 9 wide and then 4 wide in silver, which leaves 2.5 of the first stroke showing on
  // either side. The handle, drawn last from 146, covers the joint at 150.
  for (double spread : {14.0, 28.0, 40.0}) {
    cairo_move_to(cr, 45, 150);
    cairo_curve_to(cr, 45 - spread, 110, 45 - spread, 10, 45, 8);
    cairo_curve_to(cr, 45 + spread, 10, 45 + spread, 110, 45, 150);
  }
  paint::outline(cr, 9);
  paint::outline(cr, 4, palette::kSilver);
  cairo_new_path(cr);
  shape::roundedBox(cr, 32, 146, 26, 108, 13);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  return canvas;
}

}  // namespace completion
