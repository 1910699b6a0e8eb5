/*
 * Draws the side dishes of the party table with cairo, back to front, so that later shapes cover
 * the parts of earlier ones that should not show. A table pairs a box size with a drawing function
 * for each dish number; dishBox and dish look it up, and callers size their canvas from the first
 * before drawing with the second. Small helpers for the plate, sprinkles, doughnut and strawberry
 * are shared or repeated within the dishes. Coordinates are fixed numbers inside the dish's box,
 * so changing a box means checking its drawing too.
 */
#include <cmath>
#include <utility>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/eat/PartyFood.h"
#include "modules/shop/Pastries.h"

namespace food {
namespace {
constexpr Rgb kOrange = Rgb::hex(0xffa126);

// The bottom argument is the plate's lowest edge: the ellipse is centred 10 above it with a
// vertical radius of 10.
void plate(cairo_t* cr, double cx, double bottom, double rx, double line) {
  paint::softShadow(cr, cx, bottom - 4, rx * 1.05, 8);
  shape::ellipse(cr, cx, bottom - 10, rx, 10);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line, .gloss = false});
  shape::ellipse(cr, cx, bottom - 12, rx * 0.7, 5);
  paint::flat(cr, palette::kSilver.withAlpha(0.5));
}

void sprinkles(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
  const Rgb colours[] = {palette::kSky, palette::kSunshine, palette::kMint, palette::kWhite};
  for (int i = 0; i < 9; ++i) {
    // Spreads the sprinkles by arithmetic instead of random numbers, so a seed gives the same
    // picture on every run. With seed 3 and i = 1 the angle is (111 + 73) % 360 = 184 degrees and
    // r is 0.3 + 1 / 10 = 0.4. As r runs from 0.3 to 0.9, the centres stay within the ellipse.
    const double a = (seed * 37 + i * 73) % 360 * M_PI / 180, r = 0.3 + (i * 29 % 7) / 10.0;
    const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
    cairo_move_to(cr, x - 3, y - 1);
    cairo_line_to(cr, x + 3, y + 1);
    paint::outline(cr, 3, colours[i % 4]);
    // Stroking leaves the path in place, so it is cleared here to keep this dash out of the next
    // shape.
    cairo_new_path(cr);
  }
}

void cupcakeStand(cairo_t* cr, double line) {
  plate(cr, 65, 100, 62, line);
  pastry::cupcake(cr, 30, 92, 46, palette::kPink);
  pastry::cupcake(cr, 100, 92, 46, palette::kSky.shade(0.4));
  // The middle cupcake is larger, stands 6 lower and is drawn last, so it comes out in front of
  // the other two.
  pastry::cupcake(cr, 65, 98, 52, palette::kCream);
}

void popcorn(cairo_t* cr, double line) {
  paint::softShadow(cr, 60, 106, 46, 6);
  // A heap over the tub: rows of kernels, narrower towards the top.
  for (int i = 0; i < 14; ++i) {
    // Splits the 14 kernels into rows of 6, 5 and 3 and counts the column from the row's first
    // index. For i = 12 that is row 2, column 1, which gives x = 24 + 24 + 16 + 4 = 68 and y = 14.
    const int row = i < 6 ? 0 : i < 11 ? 1 : 2, column = i - (row == 0 ? 0 : row == 1 ? 6 : 11);
    const double x = 24 + row * 12 + column * 16 + (row == 2 ? 4 : 0), y = 38 - row * 12;
    shape::blob(cr, x, y, 13, 12, 5, 0.2, i);
    paint::cartoon(cr, palette::kCream.shade(i % 3 ? 0 : -0.05), {.outlineWidth = line * 0.7});
    shape::ellipse(cr, x + 2, y + 2, 4, 3);
    paint::flat(cr, palette::kGold.withAlpha(0.7));
  }
  // The tub comes after the heap and hides the undersides of the lowest kernels, which reach down
  // past its rim at y = 40.
  cairo_move_to(cr, 14, 40);
  cairo_line_to(cr, 106, 40);
  cairo_line_to(cr, 94, 106);
  cairo_line_to(cr, 26, 106);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line});
  // The stripes are upright rectangles that run past the slanting sides and the base, so they are
  // clipped to the tub's outline. The restore lifts the clip again before the star is drawn.
  cairo_save(cr);
  cairo_move_to(cr, 14, 40);
  cairo_line_to(cr, 106, 40);
  cairo_line_to(cr, 94, 106);
  cairo_line_to(cr, 26, 106);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (double x : {14.0, 50.0, 86.0}) cairo_rectangle(cr, x, 40, 18, 70);
  paint::flat(cr, palette::kCherry);
  cairo_restore(cr);
  shape::star(cr, 60, 72, 14, 6, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
}

void sundae(cairo_t* cr, double line) {
  paint::softShadow(cr, 50, 146, 30, 5);
  shape::ellipse(cr, 50, 140, 26, 7);
  paint::cartoon(cr, palette::kSky.shade(0.5), {.outlineWidth = line, .gloss = false});
  shape::roundedBox(cr, 45, 100, 10, 42, 4);
  paint::cartoon(cr, palette::kSky.shade(0.5), {.outlineWidth = line});
  const struct {
    double x, y;
    Rgb colour;
  } scoops[] = {{32, 66, palette::kPink}, {68, 66, palette::kMint}, {50, 46, palette::kChocolate}};
  // The top scoop is last in the list, so it overlaps the two below; the bowl drawn afterwards
  // covers their lower parts.
  for (const auto& scoop : scoops) {
    shape::blob(cr, scoop.x, scoop.y, 22, 19, 7, 0.08);
    paint::cartoon(cr, scoop.colour, {.outlineWidth = line});
  }
  cairo_move_to(cr, 6, 72);
  cairo_line_to(cr, 94, 72);
  cairo_curve_to(cr, 92, 96, 70, 104, 50, 104);
  cairo_curve_to(cr, 30, 104, 8, 96, 6, 72);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSky.shade(0.55), {.outlineWidth = line});
  shape::roundedBox(cr, 62, 14, 14, 40, 4);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = line * 0.8});
  shape::ellipse(cr, 44, 24, 10, 10);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8});
  // The lowest sprinkle centre can reach 52 + 12 * 0.9 = 62.8, so they stay on the scoops, above
  // the bowl's rim at 72.
  sprinkles(cr, 50, 52, 30, 12, 3);
}

// A tall, narrow glass in the left half of its box: drunk at the scene's point beside the
// guest's face, it leaves his eye free.
void orangeJuice(cairo_t* cr, double line) {
  paint::softShadow(cr, 24, 118, 20, 5);
  cairo_move_to(cr, 30, 30);
  cairo_line_to(cr, 44, 2);
  // A wide stroke under a narrower one on the same path leaves a rim of (9 - 5) / 2 = 2 on either
  // side of the straw.
  paint::outline(cr, 9);
  paint::outline(cr, 5, palette::kPink);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 26);
  cairo_line_to(cr, 42, 26);
  cairo_line_to(cr, 38, 116);
  cairo_line_to(cr, 10, 116);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kWhite.withAlpha(0.9), {.outlineWidth = line});
  cairo_move_to(cr, 9, 40);
  cairo_line_to(cr, 39, 40);
  cairo_line_to(cr, 36, 111);
  cairo_line_to(cr, 12, 111);
  cairo_close_path(cr);
  paint::cartoon(cr, kOrange, {.outlineWidth = 0});
  // With y pointing down, going from 90 to 270 degrees passes through the left side, and closing
  // the path makes the straight cut. The slice reaches x = 13 - 12 = 1, still inside the box.
  cairo_arc(cr, 13, 28, 12, M_PI * 0.5, M_PI * 1.5);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = line * 0.8, .gloss = false});
  cairo_arc(cr, 13, 28, 8, M_PI * 0.5, M_PI * 1.5);
  cairo_close_path(cr);
  paint::flat(cr, palette::kSunshine.shade(0.3));
}

void doughnut(cairo_t* cr, double cx, double cy, Rgb icing, double line, unsigned seed) {
  shape::ellipse(cr, cx, cy + 5, 42, 20);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = line});
  shape::blob(cr, cx, cy, 38, 16, 8, 0.06, seed);
  paint::cartoon(cr, icing, {.outlineWidth = line * 0.8});
  sprinkles(cr, cx, cy, 34, 13, seed);
  // The hole is painted last, over any sprinkles that fall near the middle.
  shape::ellipse(cr, cx, cy, 12, 5);
  paint::cartoon(cr, palette::kCaramel.shade(-0.3), {.outlineWidth = line * 0.8});
}

void doughnuts(cairo_t* cr, double line) {
  plate(cr, 65, 90, 62, line);
  doughnut(cr, 65, 62, palette::kChocolate, line, 1);
  // Stacked 26 higher and drawn second, so it rests on the first; another seed gives it different
  // sprinkles.
  doughnut(cr, 65, 36, palette::kBubblegum, line, 2);
}

void strawberry(cairo_t* cr, double cx, double cy, double line) {
  shape::smoothClosed(
      cr,
      {{cx - 11, cy - 8}, {cx + 11, cy - 8}, {cx + 8, cy + 6}, {cx, cy + 14}, {cx - 8, cy + 6}});
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8});
  // The first entry has to spell out std::pair, because bare braces alone would give the loop no
  // type to deduce.
  for (auto [dx, dy] : {std::pair{-4.0, -2.0}, {4.0, -2.0}, {0.0, 5.0}})
    shape::ellipse(cr, cx + dx, cy + dy, 1.3, 1.8);
  paint::flat(cr, palette::kSunshine);
  shape::star(cr, cx, cy - 9, 8, 3, 5);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.6, .gloss = false});
}

void fruitPlate(cairo_t* cr, double line) {
  plate(cr, 75, 70, 72, line);
  // Two wedges of watermelon standing on their rind.
  for (double x : {36.0, 114.0}) {
    cairo_move_to(cr, x, 14);
    cairo_line_to(cr, x + 26, 52);
    cairo_curve_to(cr, x + 14, 62, x - 14, 62, x - 26, 52);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.8, .gloss = false});
    // The flesh is a smaller wedge over the green one, so a rind shows round it: 4 at the tip and
    // about 7 at the middle of the curved base.
    cairo_move_to(cr, x, 18);
    cairo_line_to(cr, x + 21, 48);
    cairo_curve_to(cr, x + 10, 54, x - 10, 54, x - 21, 48);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kCherry.shade(0.15), {.outlineWidth = 0});
    // Here dx is an offset from the wedge's centre line, but dy is the pip's y in the box, not an
    // offset.
    for (auto [dx, dy] : {std::pair{-7.0, 40.0}, {7.0, 40.0}, {0.0, 30.0}})
      shape::ellipse(cr, x + dx, dy, 1.6, 2.6);
    paint::flat(cr, palette::kOutline);
  }
  strawberry(cr, 75, 44, line);
  strawberry(cr, 62, 52, line);
  strawberry(cr, 88, 52, line);
}

struct DishLook {
  Box box;
  void (*draw)(cairo_t*, double);
};

// The position in this list is the dish number, which callers also use in file names, so
// reordering it changes which picture each file holds. Raising kDishes without adding an entry
// would leave a null draw pointer.
constexpr DishLook kDishLooks[kDishes] = {{{130, 100}, cupcakeStand}, {{120, 110}, popcorn},
                                          {{100, 150}, sundae},       {{70, 120}, orangeJuice},
                                          {{130, 90}, doughnuts},     {{150, 70}, fruitPlate}};
}  // namespace

// The index is not checked here or in dish; k must be from 0 to kDishes - 1.
Box dishBox(int k) {
  return kDishLooks[k].box;
}

void dish(cairo_t* cr, int k, double line) {
  kDishLooks[k].draw(cr, line);
}

}  // namespace food
