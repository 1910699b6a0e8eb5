/*
 * Draws the map's separate sprites, each on its own transparent canvas that is returned to the
 * caller, with no state kept between calls. Sizes and centres are fixed numbers that the scene
 * file relies on when it places, turns or scales the pictures. Shapes are layered from back to
 * front, and several shapes are often gathered in one path so that a single fill or outline treats
 * them as one.
 */
#include "modules/map/MapPieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "draw/Buttons.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace mapPiece {
namespace {
constexpr double kPi = std::numbers::pi;

// One colour a stop, around the wheel, so neighbouring stops never look alike.
Rgb stopColour(int number) {
  const Rgb colours[] = {palette::kCherry, palette::kTangerine, palette::kSunshine,  palette::kMint,
                         palette::kSky,    palette::kGrape,     palette::kBubblegum, palette::kLeaf,
                         palette::kOcean,  palette::kGold};
  // Stop 1 takes the first colour, 10 the last, and 11 would start again at the first. Numbers
  // must be 1 or more, since 0 would give index -1.
  return colours[(number - 1) % 10];
}
}  // namespace

Canvas stopButton(int number, bool pressed) {
  Canvas canvas(104, 104);
  cairo_t* cr = canvas.cr();
  const Rgb colour = pressed ? stopColour(number).shade(-0.18) : stopColour(number);
  // Image y grows downward, so a positive lift lowers the disc, its white centre and the number
  // together.
  const double lift = pressed ? 4 : 0;
  // The disc's raised rim: a darker ring under it that shows the button can go down.
  if (!pressed) {
    // The ring reaches y = 100 while the raised disc ends at 94, so a strip of 6 shows below it.
    shape::ellipse(cr, 52, 58, 44, 42);
    paint::fillVertical(cr, colour.shade(-0.35), colour.shade(-0.5));
    paint::outline(cr, 5);
    cairo_new_path(cr);
  }
  buttons::roundBase(cr, 52, 50 + lift, 44, colour);
  shape::ellipse(cr, 52, 50 + lift, 30, 30);
  paint::fillVertical(cr, palette::kWhite, palette::kCream);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  // Two digits get a smaller size, so that 10 still fits the white centre.
  lettering::drawCentred(cr, std::to_string(number), 52, 51 + lift,
                         {.size = number < 10 ? 38.0 : 32.0,
                          .top = colour.shade(0.1),
                          .bottom = colour.shade(-0.25),
                          .rimWidth = 3});
  return canvas;
}

Canvas halo() {
  Canvas canvas(150, 150);
  paint::glow(canvas.cr(), 75, 75, 74, palette::kWhite.withAlpha(0.85));
  // The ring's radius of 62 is wider than the button's 44, so it stays visible around the button
  // in front.
  shape::ellipse(canvas.cr(), 75, 75, 62, 62);
  paint::outline(canvas.cr(), 5, palette::kSunshine.shade(0.4).withAlpha(0.9));
  cairo_new_path(canvas.cr());
  return canvas;
}

Canvas tree(bool pine) {
  Canvas canvas(100, 140);
  cairo_t* cr = canvas.cr();
  // The ground contact is 8 above the picture's bottom edge, close to the scene's anchor of 0.06 x
  // 140 = 8.4, so the tree sways about its foot. Moving one means moving the other.
  paint::softShadow(cr, 50, 132, 34, 7, 0.3);
  shape::roundedBox(cr, 42, 84, 16, 52, 6);
  paint::cartoon(cr, palette::kChocolate.shade(0.1), {.outlineWidth = 4, .gloss = false});
  if (pine) {
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers start at 10, 38 and 66 with half widths 26, 36 and 46. They are drawn from the top
      // down, so each wider tier covers the lower edge of the one above.
      const double top = 10 + tier * 28, half = 26 + tier * 10;
      cairo_move_to(cr, 50, top);
      cairo_curve_to(cr, 56, top + 20, 50 + half, top + 40, 50 + half, top + 48);
      cairo_curve_to(cr, 50 + half * 0.3, top + 56, 50 - half * 0.3, top + 56, 50 - half, top + 48);
      cairo_curve_to(cr, 50 - half, top + 40, 44, top + 20, 50, top);
      cairo_close_path(cr);
      paint::cartoon(cr, palette::kLeaf.shade(-0.1 + tier * 0.05), {.outlineWidth = 4});
    }
    return canvas;
  }
  shape::blob(cr, 50, 56, 42, 44, 7, 0.07);
  paint::cartoon(cr, palette::kMint.shade(-0.15), {.outlineWidth = 4});
  // Naming std::pair on the first entry fixes the list's type, which the shorter entries then
  // take.
  for (auto [x, y] : {std::pair{34.0, 52.0}, {62.0, 40.0}, {58.0, 72.0}}) {
    shape::ellipse(cr, x, y, 6, 6);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = 2.5});
  }
  return canvas;
}

Canvas cloud() {
  Canvas canvas(180, 90);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 54, 56, 40, 26);
  shape::ellipse(cr, 92, 42, 44, 34);
  shape::ellipse(cr, 132, 56, 38, 24);
  cairo_rectangle(cr, 54, 56, 78, 24);
  // The outline goes first and the fill on top hides its inner half and the lines where the puffs
  // cross, leaving one edge around the whole cloud.
  paint::outline(cr, 8, palette::kOcean.withAlpha(0.35));
  paint::fillVertical(cr, palette::kWhite, Rgb::hex(0xe4f4ff));
  cairo_new_path(cr);
  return canvas;
}

Canvas shade() {
  Canvas canvas(360, 200);
  cairo_t* cr = canvas.cr();
  // Three overlapping soft shadows add up to a darker middle with an uneven edge.
  for (auto [x, y, rx, ry] : {std::tuple{120.0, 110.0, 100.0, 70.0},
                              {220.0, 90.0, 120.0, 80.0},
                              {270.0, 120.0, 80.0, 60.0}})
    paint::softShadow(cr, x, y, rx, ry, 0.28);
  return canvas;
}

Canvas windmillSails() {
  Canvas canvas(120, 120);
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    // Each sail is drawn pointing up from the hub, then turned to 45, 135, 225 or 315 degrees; the
    // save and restore keep the turns from adding up.
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    shape::roundedBox(cr, -10, -56, 20, 50, 5);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
    cairo_move_to(cr, 0, -54);
    cairo_line_to(cr, 0, -6);
    paint::outline(cr, 3, palette::kCherry);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // Drawn last to cover the sails' inner ends, which stop 6 from the centre, inside the hub's
  // radius of 9.
  shape::ellipse(cr, 60, 60, 9, 9);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 3});
  return canvas;
}

Canvas sunRays() {
  Canvas canvas(170, 170);
  cairo_t* cr = canvas.cr();
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // Twelve rays stand 30 degrees apart. They start at radius 48, outside the face's 38, so a gap
    // remains between the two.
    const double a = i * 2 * kPi / kRays;
    cairo_move_to(cr, 85 + std::cos(a - 0.13) * 48, 85 + std::sin(a - 0.13) * 48);
    cairo_line_to(cr, 85 + std::cos(a) * 82, 85 + std::sin(a) * 82);
    cairo_line_to(cr, 85 + std::cos(a + 0.13) * 48, 85 + std::sin(a + 0.13) * 48);
    cairo_close_path(cr);
  }
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4, .gloss = false});
  return canvas;
}

Canvas sunFace() {
  Canvas canvas(90, 90);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 45, 45, 38, 38);
  paint::cartoon(cr, palette::kSunshine.shade(0.15), {.outlineWidth = 4});
  for (double x : {32.0, 58.0}) shape::ellipse(cr, x, 40, 4, 5);
  paint::flat(cr, palette::kOutline);
  for (double x : {24.0, 66.0}) shape::ellipse(cr, x, 54, 7, 4);
  paint::flat(cr, palette::kTangerine.withAlpha(0.5));
  // The middle point has the larger y and so lies lower, which bends the mouth into a smile.
  shape::smoothOpen(cr, {{34, 56}, {45, 64}, {56, 56}});
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
  return canvas;
}

}  // namespace mapPiece
