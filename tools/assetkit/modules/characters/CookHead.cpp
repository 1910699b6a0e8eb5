/*
 * Paints the head and, as separate pictures, the nose and moustache, which the rig lays over the
 * mouth at their own depths. In head() later shapes cover earlier ones, so the order of ears,
 * face, cheeks, hair and brows decides what is seen. The eyes are left to the rig, which adds them
 * as sprites.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/characters/CookParts.h"
#include "modules/characters/FaceParts.h"

namespace cook {

Canvas head() {
  Canvas canvas(620, 640);
  cairo_t* cr = canvas.cr();
  for (double x : {46.0, 574.0}) {
    shape::ellipse(cr, x, 345, 46, 60);
    paint::cartoon(cr, kSkin, {.outlineWidth = 5, .gloss = false});
    shape::ellipse(cr, x, 348, 20, 30);
    paint::fillVertical(cr, kSkin.shade(-0.2), kSkin.shade(-0.1));
    cairo_new_path(cr);
  }
  // Centred on the canvas at (310, 320); spanning x 42 to 578, it covers the inner parts of both
  // ears.
  shape::ellipse(cr, 310, 320, 268, 262);
  paint::cartoon(cr, kSkin, {.outlineWidth = 6});
  face::blush(cr, 132, 405, 62, 40);
  face::blush(cr, 488, 405, 62, 40);
  // Hair: a rounded crown with sideburns and a wavy fringe.
  shape::smoothClosed(cr, {{66, 318},
                           {46, 210},
                           {96, 104},
                           {196, 42},
                           {310, 24},
                           {424, 42},
                           {524, 104},
                           {574, 210},
                           {554, 318},
                           {528, 250},
                           {500, 168},
                           {440, 128},
                           {378, 146},
                           {310, 112},
                           {242, 146},
                           {180, 128},
                           {120, 168},
                           {92, 250}});
  // The first nine points run over the crown from one sideburn to the other, the last nine come
  // back along the fringe.
  paint::cartoon(cr, kHair, {.outlineWidth = 6});
  shape::smoothClosed(cr, {{290, 34}, {298, 10}, {326, 2}, {340, 16}, {324, 34}});
  paint::cartoon(cr, kHair, {.outlineWidth = 5});
  for (double x : {200.0, 420.0}) {
    shape::smoothOpen(cr, {{x - 48, 186}, {x, 160}, {x + 48, 184}});
    // The same curve is stroked twice, 16 wide and then 8, which leaves a dark rim of 4 on each
    // side of the brow.
    paint::outline(cr, 16, palette::kOutline);
    paint::outline(cr, 8, kHair);
    cairo_new_path(cr);
  }
  return canvas;
}

Canvas nose() {
  Canvas canvas(96, 76);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 48, 40, 42, 32);
  paint::cartoon(cr, kSkin.shade(-0.06), {.outlineWidth = 5});
  shape::ellipse(cr, 36, 28, 12, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
  return canvas;
}

Canvas moustache() {
  Canvas canvas(280, 110);
  cairo_t* cr = canvas.cr();
  // Two curled halves meeting under the nose.
  for (int side : {-1, 1}) {
    // With s as -1 or 1 one list of points gives both halves: an offset of 100 lands on x 40 or
    // 240.
    const double s = side;
    shape::smoothClosed(cr, {{140, 30},
                             {140 + s * 50, 18},
                             {140 + s * 100, 30},
                             {140 + s * 128, 16},
                             {140 + s * 128, 52},
                             {140 + s * 96, 78},
                             {140 + s * 48, 74},
                             {140 + s * 10, 62}});
    paint::cartoon(cr, kHair, {.outlineWidth = 5});
  }
  return canvas;
}

}  // namespace cook
