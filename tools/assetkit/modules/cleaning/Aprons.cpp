/*
 * Paints one of the cook's aprons in layers, each covering part of the one before. The neck strap
 * goes down first, then the cloth, any pattern clipped to it, the outline, the waist ties and
 * finally the marks that lie on top. All steps share fixed coordinates with the middle at x = 95,
 * and one outline path serves for filling, clipping and stroking. Steps that clip or rotate save
 * and restore the cairo state, so later layers are unaffected.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cleaning/Wardrobe.h"

namespace wardrobe {
namespace {
void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// Bib, waist and skirt in one outline; the skirt flares towards the hem.
void apronPath(cairo_t* cr) {
  cairo_move_to(cr, 44, 48);
  cairo_curve_to(cr, 44, 36, 50, 30, 62, 30);
  cairo_line_to(cr, 128, 30);
  cairo_curve_to(cr, 140, 30, 146, 36, 146, 48);
  cairo_line_to(cr, 146, 104);
  cairo_curve_to(cr, 156, 112, 162, 122, 164, 136);
  cairo_line_to(cr, 180, 250);
  cairo_curve_to(cr, 182, 266, 174, 274, 158, 274);
  cairo_line_to(cr, 32, 274);
  cairo_curve_to(cr, 16, 274, 8, 266, 10, 250);
  cairo_line_to(cr, 26, 136);
  cairo_curve_to(cr, 28, 122, 34, 112, 44, 104);
  cairo_close_path(cr);
}

// The loop that goes round the neck, from the bib's top corners.
void neckStrap(cairo_t* cr, Rgb colour, double line) {
  // Both ends stop at y = 36, below the bib's top edge at 30, so the cloth painted afterwards
  // hides them.
  shape::smoothOpen(cr, {{54, 36}, {62, 10}, {95, 4}, {128, 10}, {136, 36}});
  paint::outline(cr, 9 + 2 * line);
  paint::outline(cr, 9, colour);
  cairo_new_path(cr);
}

void waistTies(cairo_t* cr, Rgb colour, double line) {
  for (double side : {-1.0, 1.0}) {
    // side mirrors the shape about x = 95, giving inner points at 33 and 157.
    const double x = 95 + side * 62;
    shape::smoothClosed(cr, {{x, 108}, {x + side * 26, 96}, {x + side * 30, 116}});
    paint::cartoon(cr, colour, {.outlineWidth = line * 0.8});
  }
  shape::roundedBox(cr, 38, 100, 114, 18, 9);
  paint::cartoon(cr, colour, {.outlineWidth = line * 0.8});
}

// The clip stays until the state is restored, so callers wrap this in cairo_save and
// cairo_restore. cairo_clip also uses up the path, leaving it empty for the pattern.
void clipToApron(cairo_t* cr) {
  apronPath(cr);
  cairo_clip(cr);
}

void polkaDots(cairo_t* cr) {
  cairo_save(cr);
  clipToApron(cr);
  // Odd rows shift by 17, half the column spacing of 34, which staggers the dots. The grid
  // overruns the apron and the clip trims it.
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 6; ++column)
      shape::ellipse(cr, 14 + column * 34 + (row % 2) * 17, 20 + row * 32, 8, 8);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

void pocketWithSpoon(cairo_t* cr, double line) {
  cairo_save(cr);
  // The spoon is drawn upright round its own origin, then leaned to the right. Its bowl lands near
  // (133, 100), over the waistband, so this has to follow waistTies.
  cairo_translate(cr, 118, 150);
  cairo_rotate(cr, 0.3);
  shape::roundedBox(cr, -5, -40, 10, 44, 5);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = line * 0.7});
  shape::ellipse(cr, 0, -52, 13, 18);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = line * 0.7});
  cairo_restore(cr);
  shape::roundedBox(cr, 60, 156, 74, 62, 14);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = line * 0.8});
  shape::ellipse(cr, 97, 186, 12, 12);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.5, .gloss = false});
}

void wavyStripes(cairo_t* cr, double line) {
  cairo_save(cr);
  clipToApron(cr);
  for (double y : {60.0, 150.0, 200.0, 250.0}) {
    // The wave runs from x = 0 to 192, past the skirt's 10 to 180, so the clip cuts its ends at
    // the cloth's edge.
    shape::smoothOpen(
        cr, {{0, y}, {32, y - 10}, {64, y}, {96, y + 10}, {128, y}, {160, y - 10}, {192, y}});
    paint::outline(cr, 16 + line, palette::kOutline.withAlpha(0.5));
    paint::outline(cr, 16, palette::kWhite);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void frilledHem(cairo_t* cr, double line) {
  cairo_move_to(cr, 10, 250);
  for (int i = 0; i < 7; ++i) {
    // Seven scallops of 24.3 span 170.1, from the skirt's left corner at x = 10 to its right one
    // at 180. Change the count and the step together.
    const double x = 10 + i * 24.3;
    cairo_curve_to(cr, x + 2, 280, x + 22, 280, x + 24.3, 250);
  }
  cairo_line_to(cr, 178, 240);
  cairo_line_to(cr, 12, 240);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8, .gloss = false});
}

void bigBow(cairo_t* cr, double line) {
  for (double side : {-1.0, 1.0}) {
    shape::smoothClosed(cr, {{95, 108}, {95 + side * 40, 84}, {95 + side * 46, 128}});
    paint::cartoon(cr, palette::kPink, {.outlineWidth = line * 0.8});
    shape::smoothClosed(cr, {{95, 112}, {95 + side * 18, 150}, {95 + side * 30, 146}});
    paint::cartoon(cr, palette::kPink, {.outlineWidth = line * 0.8});
  }
  // The knot comes last, to cover the middle where the loops of both sides meet.
  shape::ellipse(cr, 95, 108, 12, 12);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = line * 0.8});
}

void strawberryPatch(cairo_t* cr, double line) {
  shape::smoothClosed(cr, {{95, 150}, {130, 146}, {126, 190}, {95, 228}, {64, 190}, {60, 146}});
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8});
  // The seeds gather in one path and are filled together.
  for (auto [x, y] : {std::pair{82.0, 168.0},
                      {108.0, 168.0},
                      {95.0, 188.0},
                      {80.0, 196.0},
                      {110.0, 196.0},
                      {95.0, 210.0}})
    shape::ellipse(cr, x, y, 3.5, 5);
  setColour(cr, palette::kSunshine);
  cairo_fill(cr);
  shape::star(cr, 95, 146, 22, 9, 5, 36);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.7});
}

// The cloth colour fills the apron; the ties colour serves both neck strap and waistband.
struct ApronLook {
  Rgb cloth;
  Rgb ties;
};

// Around the colour wheel, as the caps are: red, yellow, green, blue, purple, pink.
const ApronLook kLooks[kChoices] = {
    {palette::kCherry, palette::kWhite}, {palette::kSunshine, palette::kTangerine},
    {palette::kMint, palette::kLeaf},    {palette::kSky, palette::kOcean},
    {palette::kGrape, palette::kPink},   {palette::kPink.shade(0.3), palette::kBubblegum}};
}  // namespace

// Each apron has its own mark besides its colour: dots, a pocket with a spoon, wavy stripes,
// a frilled hem, a big bow, a strawberry.
void apron(cairo_t* cr, int n, double line) {
  // n counts from 1; 0 would index before the table. Past kChoices the colours wrap round, but the
  // marks compare n itself, so such an apron gets none.
  const ApronLook& look = kLooks[(n - 1) % kChoices];
  neckStrap(cr, look.ties, line);
  apronPath(cr);
  paint::cartoon(cr, look.cloth, {.outlineWidth = 0});
  if (n == 1) polkaDots(cr);
  if (n == 3) wavyStripes(cr, line);
  // The path is built again because the patterns replace it, and stroked after them so that the
  // outline stays whole over their cut edges.
  apronPath(cr);
  paint::outline(cr, line);
  cairo_new_path(cr);
  if (n == 4) frilledHem(cr, line);
  waistTies(cr, look.ties, line);
  if (n == 2) pocketWithSpoon(cr, line);
  if (n == 5) bigBow(cr, line);
  if (n == 6) strawberryPatch(cr, line);
}

}  // namespace wardrobe
