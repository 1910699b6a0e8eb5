/*
 * Paints the furniture and decorations of a kitchen wall as layered cairo shapes. A typical shape
 * lays a path, fills it, strokes the same path and then clears it with cairo_new_path, because
 * otherwise it would join the next shape. Positions are fixed for a 640 x 960 canvas, and some
 * boxes run past its edges so that their side outlines fall outside. The functions share only the
 * caller's cairo context, so where two pieces overlap, the order of the calls decides which is in
 * front.
 */
#include "modules/mainMenu/KitchenWall.h"

#include <cmath>

#include "draw/Paint.h"
#include "draw/Rgb.h"
#include "draw/Shapes.h"

namespace kitchen {
namespace {
constexpr Rgb kWood = Rgb::hex(0xd9965b);

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void jar(cairo_t* cr, double x, double bottom, double width, double height, Rgb contents) {
  shape::roundedBox(cr, x, bottom - height, width, height, 12);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.9), palette::kSilver.withAlpha(0.9));
  cairo_new_path(cr);
  // The contents fill the lower 60% less a 5 wide gap at the sides and floor: a 70 high jar
  // standing at 290 has them from y 248 to 285.
  shape::roundedBox(cr, x + 5, bottom - height * 0.6, width - 10, height * 0.6 - 5, 8);
  paint::fillVertical(cr, contents.shade(0.2), contents.shade(-0.1));
  cairo_new_path(cr);
  // The glass is laid again so that its shine and outline come out on top of the contents.
  shape::roundedBox(cr, x, bottom - height, width, height, 12);
  paint::highlight(cr, 0.5);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::roundedBox(cr, x - 4, bottom - height - 14, width + 8, 18, 8);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
}
}  // namespace

void window(cairo_t* cr) {
  // Frame from x 420 to 632 and from y 340 to 600 (the water band is 439..569).
  shape::roundedBox(cr, 420, 340, 212, 260, 20);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 6});
  shape::roundedBox(cr, 436, 356, 180, 228, 12);
  // Clipping uses up the pane's path, so this copy serves for the outline. That outline waits
  // until the clip is lifted, since the clip would cut away the outer half of its stroke.
  cairo_path_t* pane = cairo_copy_path(cr);
  paint::fillVertical(cr, Rgb::hex(0x8fdcff), Rgb::hex(0xd8f4ff));
  cairo_save(cr);
  cairo_clip(cr);
  shape::ellipse(cr, 580, 396, 26, 26);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 0});
  for (auto [x, y] : {std::pair{470.0, 392.0}, {520.0, 410.0}})
    shape::blob(cr, x, y, 30, 14, 4, 0.2);
  setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
  // The sea is a plain rectangle down to the pane's foot at 584; the clip rounds its lower
  // corners.
  cairo_rectangle(cr, 436, 439, 180, 145);
  paint::fillVertical(cr, palette::kSky, palette::kOcean);
  cairo_new_path(cr);
  cairo_restore(cr);
  cairo_append_path(cr, pane);
  cairo_path_destroy(pane);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // The middle bar stands at 436 + 180 / 2 = 526. Its dark 10 wide stroke under a white 5 wide one
  // leaves a 2.5 wide edge on either side.
  cairo_move_to(cr, 526, 356);
  cairo_line_to(cr, 526, 584);
  paint::outline(cr, 10, palette::kOutline);
  paint::outline(cr, 5, palette::kWhite);
  cairo_new_path(cr);
  // The sill. No curtains: the cook's head stands in front of the window, and curtains beside
  // it read as ears.
  shape::roundedBox(cr, 404, 594, 236, 22, 10);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
}

void bunting(cairo_t* cr) {
  const Rgb flags[] = {palette::kCherry, palette::kSunshine, palette::kSky, palette::kMint,
                       palette::kGrape};
  shape::smoothOpen(cr, {{-10, 26}, {160, 62}, {320, 72}, {480, 62}, {650, 26}});
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (int i = 0; i < 11; ++i) {
    // A parabola that follows the string drawn above: x 320 gives 72 and x -10 gives 72 - 46 = 26,
    // the string's middle and end. The first flag, at x 14, hangs from about 32. If the string's
    // points change, these numbers must change too.
    const double x = 14 + i * 60, sag = 72 - std::pow((x - 320) / 330.0, 2) * 46;
    cairo_move_to(cr, x - 24, sag - 3);
    cairo_line_to(cr, x + 24, sag - 3);
    cairo_line_to(cr, x, sag + 50);
    cairo_close_path(cr);
    paint::cartoon(cr, flags[i % 5], {.outlineWidth = 4});
  }
}

void shelf(cairo_t* cr) {
  shape::roundedBox(cr, 420, 290, 210, 18, 8);
  paint::cartoon(cr, kWood, {.outlineWidth = 5});
  // The jars stand on y 290, the shelf's top edge, and come after the shelf so that their feet
  // cover its outline.
  jar(cr, 440, 290, 52, 70, palette::kCaramel);
  jar(cr, 504, 290, 46, 56, palette::kPink);
  jar(cr, 562, 290, 54, 80, palette::kSunshine);
}

// Between the title and the new-apps badge, which would hide it further right.
void clock(cairo_t* cr) {
  constexpr double x = 412, y = 166;
  shape::ellipse(cr, x, y, 42, 42);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 6});
  shape::ellipse(cr, x, y, 31, 31);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - 22);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 16, y + 6);
  paint::outline(cr, 6);
  cairo_new_path(cr);
}

void fridge(cairo_t* cr) {
  // Starting at x -30 puts the left corners off the canvas, so the fridge seems to run on past the
  // picture; its right edge is at 140.
  shape::roundedBox(cr, -30, 330, 170, 460, 30);
  paint::cartoon(cr, palette::kMint, {.outlineWidth = 6});
  cairo_move_to(cr, -30, 500);
  cairo_line_to(cr, 140, 500);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  for (double y : {400.0, 560.0}) {
    shape::roundedBox(cr, 112, y, 14, 60, 7);
    paint::cartoon(cr, palette::kSilver, {.outlineWidth = 4});
  }
  shape::heart(cr, 60, 420, 40);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
  shape::star(cr, 40, 600, 22, 10, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
}

void counter(cairo_t* cr) {
  cairo_rectangle(cr, -10, 700, 660, 40);
  paint::cartoon(cr, kWood.shade(0.1), {.outlineWidth = 5});
  cairo_rectangle(cr, -10, 740, 660, 230);
  paint::fillVertical(cr, kWood.shade(-0.05), kWood.shade(-0.3));
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    shape::roundedBox(cr, 10 + i * 128, 756, 110, 190, 14);
    paint::fillVertical(cr, kWood.shade(0.05), kWood.shade(-0.2));
    paint::outline(cr, 4);
    cairo_new_path(cr);
    // The handle is 20 wide, so starting at 55 centres it on its door: 10 + 110 / 2 = 65. Both use
    // the same step of 128.
    shape::roundedBox(cr, 55 + i * 128, 772, 20, 10, 5);
    paint::cartoon(cr, palette::kGold, {.outlineWidth = 3});
  }
}

}  // namespace kitchen
