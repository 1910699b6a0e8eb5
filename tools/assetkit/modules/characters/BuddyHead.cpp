/*
 * Draws the boy's head and his party hat as two separate pictures, which the rig places on one
 * bone. Both are painted from back to front, so the order of the steps decides what covers what.
 * The eyes and mouth are left out here because the rig adds them as sprites of their own that can
 * move or change.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/characters/BuddyParts.h"
#include "modules/characters/FaceParts.h"

namespace buddy {

Canvas head() {
  Canvas canvas(560, 560);
  cairo_t* cr = canvas.cr();
  // Ears come first: the left one reaches in to 84 and the face starts at 42, so the face hides
  // the join.
  for (double x : {44.0, 516.0}) {
    shape::ellipse(cr, x, 300, 40, 52);
    paint::cartoon(cr, kSkin, {.outlineWidth = 5, .gloss = false});
  }
  shape::ellipse(cr, 280, 280, 238, 232);
  paint::cartoon(cr, kSkin, {.outlineWidth = 6});
  face::blush(cr, 122, 368, 54, 34);
  face::blush(cr, 438, 368, 54, 34);
  // Freckles are mirrored about the middle, 280: an offset of 150 gives 130 and 430.
  for (double side : {-1.0, 1.0})
    for (auto [dx, dy] : {std::pair{150.0, 330.0}, {172.0, 346.0}, {134.0, 350.0}})
      shape::ellipse(cr, 280 + side * dx, dy, 5, 5);
  cairo_set_source_rgba(cr, 0.78, 0.45, 0.25, 0.8);
  cairo_fill(cr);
  // The first nine points run over the crown from left to right, the other nine come back along
  // the fringe.
  shape::smoothClosed(cr, {{56, 280},
                           {48, 170},
                           {108, 70},
                           {200, 28},
                           {290, 18},
                           {382, 34},
                           {462, 86},
                           {514, 180},
                           {506, 280},
                           {482, 212},
                           {442, 152},
                           {382, 128},
                           {320, 152},
                           {262, 120},
                           {200, 146},
                           {140, 140},
                           {96, 200},
                           {80, 280}});
  paint::cartoon(cr, kHair, {.outlineWidth = 6});
  shape::smoothClosed(cr, {{258, 28}, {262, 8}, {288, 4}, {304, 14}, {292, 28}});
  paint::cartoon(cr, kHair, {.outlineWidth = 5});
  for (double x : {180.0, 380.0}) {
    // Brows go on after the hair so that the fringe can't cover them; the narrower stroke leaves a
    // 3.5 rim.
    shape::smoothOpen(cr, {{x - 40, 178}, {x, 160}, {x + 40, 176}});
    paint::outline(cr, 13);
    paint::outline(cr, 6, kHair.shade(-0.25));
    cairo_new_path(cr);
  }
  shape::ellipse(cr, 280, 328, 24, 18);
  paint::cartoon(cr, kSkin.shade(-0.08), {.outlineWidth = 4});
  return canvas;
}

Canvas partyHat() {
  Canvas canvas(200, 240);
  cairo_t* cr = canvas.cr();
  // Only builds the path. It is called twice, since clipping to the cone for the bands uses the
  // path up.
  auto cone = [cr] {
    cairo_move_to(cr, 100, 34);
    cairo_curve_to(cr, 130, 100, 170, 180, 186, 216);
    cairo_curve_to(cr, 130, 236, 70, 236, 14, 216);
    cairo_curve_to(cr, 30, 180, 70, 100, 100, 34);
    cairo_close_path(cr);
  };
  cone();
  paint::fillVertical(cr, palette::kBubblegum.shade(0.2), palette::kBubblegum.shade(-0.15));
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    // The first band runs from 100 to 120 at the sides and sags 10.5 lower in the middle, which
    // makes the cone look round.
    const double y = 80 + i * 44;
    cairo_move_to(cr, 0, y + 20);
    cairo_curve_to(cr, 60, y + 34, 140, y + 34, 200, y + 20);
    cairo_line_to(cr, 200, y + 40);
    cairo_curve_to(cr, 140, y + 54, 60, y + 54, 0, y + 40);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, palette::kSunshine.r, palette::kSunshine.g, palette::kSunshine.b);
  cairo_fill(cr);
  cairo_restore(cr);
  cone();
  paint::highlight(cr, 0.35);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // Drawn last to cover the cone's tip at (100, 34).
  shape::blob(cr, 100, 30, 26, 26, 6, 0.12);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 5});
  return canvas;
}

}  // namespace buddy
