/*
 * Builds the fruit, the footed bowl, what is heaped in it and the tool shelves as cairo paths,
 * painted back to front so that later shapes cover the roots and edges of earlier ones. The fruit
 * functions call enter() to work in a frame one unit across and must end with the cairo_restore
 * that matches its save; the bowl functions work directly in canvas coordinates. Gradient fills
 * and outlines leave the path in place, so a shape is finished with cairo_new_path before the next
 * begins, while the local fill() clears it by itself. The bowl, its heap and its cream share
 * rimRadiusY(), which keeps the contents in line with the rim.
 */
#include "modules/fruit/FruitArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/Paint.h"
#include "modules/kitchen/KitchenArt.h"

namespace fruit {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kLine = 3.5;

void fill(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(cr);
}

// Drawing in a unit frame: centre at the origin, one unit per `size` points.
void enter(cairo_t* cr, double cx, double cy, double size, double turn) {
  // The save stays open for the caller to restore. Because scaling comes last, the turn happens
  // about the fruit's centre and `cx`, `cy` stay in canvas points; `size` must not be zero, or the
  // matrix can't be inverted.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn * kPi / 180);
  cairo_scale(cr, size, size);
}

// Line widths are given in points even inside a unit frame.
double points(double size, double width) {
  // The frame's scale multiplies the width back: 3.5 points at size 70 become 0.05 units, which
  // are stroked 3.5 points wide again.
  return width / size;
}

// Only lays the path and leaves the painting to the caller, so the same outline serves the skin
// and, scaled down, the cut face.
void berryBody(cairo_t* cr) {
  shape::smoothClosed(cr, {{-0.40, -0.24},
                           {-0.22, -0.36},
                           {0, -0.38},
                           {0.22, -0.36},
                           {0.40, -0.24},
                           {0.40, 0.02},
                           {0.22, 0.30},
                           {0, 0.47},
                           {-0.22, 0.30},
                           {-0.40, 0.02}});
}

void seeds(cairo_t* cr, double spread) {
  for (int row = 0; row < 5; ++row) {
    // Rows narrow with the berry: row 0 has 4 seeds out to 0.34 at y -0.22, row 4 has 2 seeds out
    // to 0.10 at y 0.38. Integer division gives the counts 4, 4, 3, 3, 2.
    const double y = -0.22 + row * 0.15;
    const double half = (0.34 - row * 0.06) * spread;
    const int count = 4 - row / 2;
    for (int i = 0; i < count; ++i) {
      // The first and last seed sit at -half and +half, and odd rows shift by 0.04 so that the
      // seeds don't line up in columns. The test for a single seed keeps count - 1 from becoming a
      // zero divisor.
      const double x = count == 1 ? 0 : -half + 2 * half * i / (count - 1) + (row % 2) * 0.04;
      shape::ellipse(cr, x, y, 0.022, 0.036);
      fill(cr, palette::kSunshine);
      shape::ellipse(cr, x + 0.004, y + 0.012, 0.012, 0.016);
      fill(cr, palette::kOutline.withAlpha(0.35));
    }
  }
}

// Five pointed leaves spread over the shoulders, under a short stalk.
void leafCap(cairo_t* cr, double size) {
  const shape::Point tips[] = {
      {-0.42, -0.22}, {-0.22, -0.47}, {0, -0.18}, {0.22, -0.47}, {0.42, -0.22}};
  for (const shape::Point& tip : tips) {
    // The leaf's width goes across its direction from the stalk.
    const double dx = tip.x, dy = tip.y + 0.34, length = std::hypot(dx, dy);
    // Turning the direction by a right angle and scaling it to 0.07 gives half the leaf's width at
    // its root. The middle leaf points straight down, so it gets wx = -0.07, wy = 0 and is 0.14
    // wide there. No tip may lie on the root (0, -0.34), where the length would be zero.
    const double wx = -dy / length * 0.07, wy = dx / length * 0.07;
    const double mx = dx * 0.55, my = -0.34 + dy * 0.55;
    cairo_move_to(cr, wx, -0.34 + wy);
    // Both control points sit at the same place, 55% of the way out and to one side, so the edge
    // bulges and then runs to a sharp tip.
    cairo_curve_to(cr, mx + wx, my + wy, mx + wx, my + wy, tip.x, tip.y);
    cairo_curve_to(cr, mx - wx, my - wy, mx - wx, my - wy, -wx, -0.34 - wy);
    cairo_close_path(cr);
    paint::fillVertical(cr, palette::kMint, palette::kLeaf.shade(-0.2));
    paint::outline(cr, points(size, kLine * 0.8));
    cairo_new_path(cr);
  }
  // The stalk comes last and ends at y -0.32, just past the leaves' common root, so it hides the
  // place where they meet.
  shape::roundedBox(cr, -0.035, -0.52, 0.07, 0.2, 0.03);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = points(size, kLine * 0.7), .gloss = false});
}
}  // namespace

void strawberry(cairo_t* cr, double cx, double cy, double size, double turn) {
  enter(cr, cx, cy, size, turn);
  berryBody(cr);
  paint::fillRadial(cr, kBerry.shade(0.3), kBerry.shade(-0.18));
  paint::highlight(cr, 0.5);
  paint::outline(cr, points(size, kLine));
  // Ellipses add to the current path, so with the body still in it the first seed's fill would
  // paint the whole berry yellow.
  cairo_new_path(cr);
  seeds(cr, 1);
  leafCap(cr, size);
  cairo_restore(cr);
}

void strawberryHalf(cairo_t* cr, double cx, double cy, double size, double turn) {
  enter(cr, cx, cy, size, turn);
  berryBody(cr);
  paint::fillRadial(cr, kBerry.shade(0.1), kBerry.shade(-0.25));
  paint::outline(cr, points(size, kLine));
  cairo_new_path(cr);
  // The cut face: pale pink flesh with a white heart and a fringe of red at the skin.
  cairo_save(cr);
  // The scale shapes only the points laid here; restoring brings back the frame but keeps the
  // path. The shoulder moves from 0.40 to 0.312 and the tip from 0.47 to 0.376, which leaves a rim
  // of red skin all round.
  cairo_scale(cr, 0.78, 0.8);
  berryBody(cr);
  cairo_restore(cr);
  paint::fillRadial(cr, Rgb::hex(0xffe3ea), Rgb::hex(0xff7d98));
  cairo_new_path(cr);
  shape::smoothClosed(
      cr, {{0, -0.22}, {0.08, -0.05}, {0.05, 0.2}, {0, 0.3}, {-0.05, 0.2}, {-0.08, -0.05}});
  fill(cr, palette::kWhite.withAlpha(0.9));
  for (int i = 0; i < 9; ++i) {
    // Nine flecks start at 36 degrees and step by 32.4 to 295.2, running clockwise on the canvas
    // from the lower right and leaving a gap at the right. They gather in one path and are filled
    // together after the loop.
    const double a = kPi * 0.2 + i * kPi * 0.18;
    shape::ellipse(cr, 0.27 * std::cos(a) * 1.1, 0.05 + 0.3 * std::sin(a), 0.012, 0.02);
  }
  fill(cr, palette::kCherry.shade(-0.1));
  shape::blob(cr, 0, -0.38, 0.2, 0.06, 5, 0.3);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = points(size, kLine * 0.7), .gloss = false});
  cairo_restore(cr);
}

void banana(cairo_t* cr, double cx, double cy, double size) {
  enter(cr, cx, cy, size, 0);
  cairo_move_to(cr, -0.5, -0.18);
  // This is the belly and the curve after next is the inner side. Halfway along, the belly is at y
  // 0.24 and the inner side at 0.01, so the fruit is about 0.23 thick in the middle.
  cairo_curve_to(cr, -0.32, 0.38, 0.32, 0.38, 0.5, -0.2);
  cairo_curve_to(cr, 0.44, -0.14, 0.4, -0.1, 0.32, -0.08);
  cairo_curve_to(cr, 0.12, 0.04, -0.12, 0.04, -0.32, -0.08);
  cairo_curve_to(cr, -0.4, -0.1, -0.44, -0.12, -0.5, -0.18);
  cairo_close_path(cr);
  paint::fillVertical(cr, kBanana.shade(0.3), palette::kGold);
  paint::highlight(cr, 0.4);
  paint::outline(cr, points(size, kLine));
  cairo_new_path(cr);
  // A ridge along the peel and the dark tips.
  cairo_move_to(cr, -0.38, -0.02);
  // The ridge's middle is at y 0.16, between the two sides, so it must be moved along with them if
  // the banana's shape changes.
  cairo_curve_to(cr, -0.15, 0.22, 0.15, 0.22, 0.38, -0.03);
  paint::outline(cr, points(size, 2), palette::kGold.shade(-0.2));
  cairo_new_path(cr);
  shape::ellipse(cr, 0.49, -0.19, 0.025, 0.03);
  fill(cr, palette::kChocolate);
  // The stalk reaches x -0.58, so the picture extends a little beyond half of `size` on the left.
  shape::roundedBox(cr, -0.58, -0.26, 0.1, 0.07, 0.02);
  paint::cartoon(cr, palette::kLeaf.shade(-0.1),
                 {.outlineWidth = points(size, 2.5), .gloss = false});
  cairo_restore(cr);
}

void bananaSlice(cairo_t* cr, double cx, double cy, double size) {
  enter(cr, cx, cy, size, 0);
  // Small slices get a thinner outline, or the rim would swallow the pale flesh.
  const double line = points(size, std::min(kLine, size * 0.06));
  // The same ellipse set 0.08 lower shows below the top face as the slice's thickness, so it has
  // to be painted first.
  shape::ellipse(cr, 0, 0.08, 0.5, 0.3);
  paint::cartoon(cr, kBananaFlesh.shade(-0.12), {.outlineWidth = line, .gloss = false});
  shape::ellipse(cr, 0, 0, 0.5, 0.3);
  paint::fillRadial(cr, palette::kWhite, kBananaFlesh);
  paint::outline(cr, line);
  cairo_new_path(cr);
  shape::ellipse(cr, 0, 0, 0.2, 0.11);
  paint::outline(cr, points(size, 1.5), palette::kGold.withAlpha(0.7));
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    // Six seeds, 60 degrees apart, lie on an ellipse half as large as the ring around them,
    // flattened in the same proportion.
    const double a = i * kPi / 3;
    shape::ellipse(cr, 0.1 * std::cos(a), 0.055 * std::sin(a), 0.02, 0.014);
  }
  fill(cr, palette::kChocolate.withAlpha(0.7));
  cairo_restore(cr);
}

void pineapple(cairo_t* cr, double cx, double cy, double size, bool withCrown) {
  enter(cr, cx, cy, size, 0);
  // The crown is painted before the body, which covers the leaf roots at y -0.06 because its top
  // is at -0.1. Leaving the crown out doesn't recentre the fruit: the body still takes up only y
  // -0.1 to 0.5.
  if (withCrown) {
    // A fan of broad leaves, the middle ones tallest, rooted inside the top of the fruit.
    for (int i = -3; i <= 3; ++i) {
      // The middle leaf is 0.46 long with its tip at y -0.54; the outermost are 0.28 long, lean
      // 0.84 radians and end near y -0.27.
      const double tilt = i * 0.28, height = 0.46 - std::abs(i) * 0.06;
      const double tipX = std::sin(tilt) * height, tipY = -0.08 - std::cos(tilt) * height;
      cairo_move_to(cr, i * 0.025 - 0.06, -0.06);
      cairo_curve_to(cr, tipX * 0.5 - 0.05, -0.08 + (tipY + 0.08) * 0.5, tipX, tipY, tipX, tipY);
      cairo_curve_to(cr, tipX, tipY, tipX * 0.5 + 0.05, -0.08 + (tipY + 0.08) * 0.5,
                     i * 0.025 + 0.06, -0.06);
      cairo_close_path(cr);
      paint::fillVertical(cr, palette::kMint, palette::kLeaf.shade(-0.15));
      paint::outline(cr, points(size, kLine * 0.8));
      cairo_new_path(cr);
    }
  }
  shape::ellipse(cr, 0, 0.2, 0.24, 0.3);
  paint::fillVertical(cr, kPineapple.shade(0.2), kPineappleRind);
  cairo_save(cr);
  // Clipping uses up the ellipse, and the ridges and eyes run past it on purpose to be trimmed at
  // the skin.
  cairo_clip(cr);
  // Crossed ridges make the diamonds of the skin, each with a dark eye in it.
  for (int i = -6; i <= 6; ++i) {
    cairo_move_to(cr, i * 0.1 - 0.4, -0.2);
    cairo_line_to(cr, i * 0.1 + 0.4, 0.6);
    cairo_move_to(cr, i * 0.1 + 0.4, -0.2);
    cairo_line_to(cr, i * 0.1 - 0.4, 0.6);
  }
  paint::outline(cr, points(size, 2.5), kPineappleRind.shade(-0.35));
  cairo_new_path(cr);
  for (int row = 0; row < 7; ++row)
    for (int column = -3; column <= 3; ++column)
      shape::ellipse(cr, column * 0.1 + (row % 2) * 0.05, -0.05 + row * 0.1, 0.014, 0.014);
  fill(cr, palette::kChocolate.shade(-0.2));
  cairo_restore(cr);
  // The body's path is laid again for the shine and outline. It comes after the restore because
  // the clip would cut away the outer half of the outline.
  shape::ellipse(cr, 0, 0.2, 0.24, 0.3);
  paint::highlight(cr, 0.35);
  paint::outline(cr, points(size, kLine));
  cairo_new_path(cr);
  cairo_restore(cr);
}

void pineappleChunk(cairo_t* cr, double cx, double cy, double size, double turn) {
  enter(cr, cx, cy, size, turn);
  cairo_move_to(cr, -0.5, 0.2);
  cairo_curve_to(cr, -0.2, 0.34, 0.2, 0.34, 0.5, 0.2);
  cairo_line_to(cr, 0.08, -0.36);
  cairo_curve_to(cr, 0.04, -0.4, -0.04, -0.4, -0.08, -0.36);
  cairo_close_path(cr);
  paint::fillVertical(cr, Rgb::hex(0xfff27a), kPineapple);
  paint::highlight(cr, 0.4);
  paint::outline(cr, points(size, kLine));
  cairo_new_path(cr);
  // The rind is a broad stroke just inside the lower edge, its middle at y 0.29 against the edge's
  // 0.305, painted over the finished outline.
  cairo_move_to(cr, -0.45, 0.2);
  cairo_curve_to(cr, -0.2, 0.32, 0.2, 0.32, 0.45, 0.2);
  paint::outline(cr, points(size, 5), kPineappleRind);
  cairo_new_path(cr);
  for (double x : {-0.25, 0.0, 0.25}) {
    // The fibres draw together towards the narrow end: one at x 0.25 near the rind starts at 0.075
    // at the top.
    cairo_move_to(cr, x * 0.3, -0.2);
    cairo_line_to(cr, x, 0.16);
  }
  paint::outline(cr, points(size, 1.5), kPineappleRind.withAlpha(0.6));
  cairo_new_path(cr);
  cairo_restore(cr);
}

double rimRadiusY(const Bowl& bowl) {
  return bowl.rx * 0.22;
}

void bowl(cairo_t* cr, const Bowl& bowl) {
  // The belly's curve reaches three quarters of the depth; the foot stands under it.
  const double ry = rimRadiusY(bowl), bottom = bowl.rimY + bowl.depth;
  // A cubic curve with both control points at the full depth gets only three quarters of the way
  // there: a depth of 80 puts the lowest point 60 below the rim. The foot and shadow are placed
  // from this value, so it must change with the belly's curve.
  const double base = bowl.rimY + bowl.depth * 0.75;
  paint::softShadow(cr, bowl.cx, base + 12, bowl.rx * 0.75, ry * 0.6, 0.3);
  shape::roundedBox(cr, bowl.cx - bowl.rx * 0.32, base - 6, bowl.rx * 0.64, 18, 7);
  paint::cartoon(cr, bowl.colour.shade(-0.2), {.outlineWidth = 4, .gloss = false});
  // The belly is needed twice, because clipping for the dots consumes the first path and the
  // outline has to be stroked unclipped.
  auto belly = [&] {
    cairo_move_to(cr, bowl.cx - bowl.rx, bowl.rimY);
    cairo_curve_to(cr, bowl.cx - bowl.rx, bottom, bowl.cx + bowl.rx, bottom, bowl.cx + bowl.rx,
                   bowl.rimY);
    cairo_close_path(cr);
  };
  belly();
  paint::fillVertical(cr, bowl.colour.shade(0.25), bowl.colour.shade(-0.2));
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = -3; i <= 3; ++i) {
    const double x = bowl.cx + i * bowl.rx * 0.28;
    const double y = bowl.rimY + bowl.depth * (0.42 + 0.02 * std::abs(i));
    // Dots shrink towards the sides to suggest roundness: with rx 100 the middle one has a
    // half-width of 7 and the outermost 4.48. The clip trims those that cross the belly's edge.
    shape::ellipse(cr, x, y, bowl.rx * 0.07 * (1 - std::abs(i) * 0.12), bowl.rx * 0.06);
  }
  fill(cr, palette::kWhite.withAlpha(0.75));
  cairo_restore(cr);
  belly();
  paint::highlight(cr, 0.4);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  shape::ellipse(cr, bowl.cx, bowl.rimY, bowl.rx, ry);
  paint::fillVertical(cr, bowl.colour.shade(-0.35), bowl.colour.shade(-0.1));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // The insets are fixed points, not fractions, so rx has to stay above about 23 for this inner
  // ring to keep a positive height.
  shape::ellipse(cr, bowl.cx, bowl.rimY, bowl.rx - 8, ry - 5);
  paint::outline(cr, 2.5, bowl.colour.shade(0.4));
  cairo_new_path(cr);
}

void heapInside(cairo_t* cr, const Bowl& bowl, double height, int lobes, double phase) {
  const double rx = bowl.rx - 7, ry = rimRadiusY(bowl) - 4;
  // Starting a sub-path doesn't clear what is already there, so the caller must come with an empty
  // path.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, bowl.cx - rx, bowl.rimY);
  cairo_save(cr);
  cairo_translate(cr, bowl.cx, bowl.rimY);
  cairo_scale(cr, rx, ry);
  // With y pointing down, going from pi to 0 by decreasing angles passes the bottom of the
  // ellipse, so the edge follows the rim's front from left to right.
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  // The top: round lumps from right to left, highest in the middle.
  for (int i = 1; i <= lobes; ++i) {
    const double t = double(i) / lobes;
    const double x0 = bowl.cx + rx * (1 - 2 * (t - 1.0 / lobes)), x1 = bowl.cx + rx * (1 - 2 * t);
    // `middle` is a parabola taken at the lump's centre: with 6 lobes the first gets 0.31 and the
    // third 0.97. The sine then varies the lift between 80% and 100%. As the lift places control
    // points, the curve itself stays below `height`.
    const double middle = 1 - std::pow(2 * (t - 0.5 / lobes) - 1, 2);
    const double lift = height * (0.45 + 0.55 * middle) * (0.9 + 0.1 * std::sin(phase + i * 2.1));
    // Lumps meet in dips at 55% of the lift, except the last, which comes down to the rim where
    // the path began. With no lobes the path closes straight across as a half ellipse.
    cairo_curve_to(cr, x0, bowl.rimY - lift, x1, bowl.rimY - lift, x1,
                   bowl.rimY - (i == lobes ? 0 : lift * 0.55));
  }
  cairo_close_path(cr);
}

void cream(cairo_t* cr, const Bowl& bowl, double height, Rgb colour) {
  heapInside(cr, bowl, height * 0.55, 6, 0.7);
  paint::fillVertical(cr, colour.shade(0.5), colour.shade(-0.08));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  // Two piped tiers and a curled tip rise in the middle, like whipped cream from a bag.
  const struct { double base, rx, rise; } tiers[] = {{0.35, 0.62, 0.5}, {0.72, 0.36, 0.42}};
  for (const auto& tier : tiers) {
    const double base = bowl.rimY - height * tier.base, rx = bowl.rx * tier.rx;
    // The curve climbs three quarters of the way to its control points, so the factor 1.3 brings
    // the tier close to its `rise`: at height 100 the first tier starts 35 above the rim and peaks
    // near 84.
    const double top = base - height * tier.rise * 1.3;
    cairo_move_to(cr, bowl.cx - rx, base);
    cairo_curve_to(cr, bowl.cx - rx, top, bowl.cx + rx, top, bowl.cx + rx, base);
    cairo_curve_to(cr, bowl.cx + rx * 0.5, base + 6, bowl.cx - rx * 0.5, base + 6, bowl.cx - rx,
                   base);
    cairo_close_path(cr);
    paint::fillVertical(cr, colour.shade(0.55), colour.shade(-0.05));
    paint::highlight(cr, 0.6);
    paint::outline(cr, 4);
    cairo_new_path(cr);
  }
  // The tip starts inside the upper tier, whose peak is near 1.13 heights, and ends at 1.26, so
  // the cream stands taller than `height` and needs that room above the bowl.
  const double tipBase = bowl.rimY - height * 1.0;
  cairo_move_to(cr, bowl.cx - bowl.rx * 0.14, tipBase);
  cairo_curve_to(cr, bowl.cx - bowl.rx * 0.1, tipBase - height * 0.3, bowl.cx + bowl.rx * 0.12,
                 tipBase - height * 0.3, bowl.cx + bowl.rx * 0.16, tipBase - height * 0.26);
  cairo_curve_to(cr, bowl.cx + bowl.rx * 0.12, tipBase - height * 0.12, bowl.cx + bowl.rx * 0.14,
                 tipBase, bowl.cx + bowl.rx * 0.14, tipBase);
  cairo_close_path(cr);
  paint::fillVertical(cr, colour.shade(0.6), colour.shade(0.1));
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
}

Canvas toolShelves(double centreY, const std::vector<shape::Point>& planks) {
  constexpr int kWidth = 640, kHeight = 600;
  // Design y points up and canvas y down, so `top` is the design y of the canvas's upper edge:
  // with centreY 300 it is 600, and a plank at 400 lands at canvas y 200.
  const double top = centreY + kHeight / 2.0;
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  for (bool left : {true, false}) {
    double lowest = 0;
    for (const shape::Point& plank : planks)
      if ((plank.x < kWidth / 2.0) == left) lowest = std::max(lowest, top - plank.y);
    // The upright runs from y 100 to the underside of the column's lowest plank, 20 below its top,
    // so that plank must lie more than 80 down. A column without planks keeps `lowest` at 0 and
    // gets no upright.
    if (lowest > 0) kitchen::shelfUpright(cr, left ? 22 : 618, 100, lowest + 20 - 100);
  }
  for (const shape::Point& plank : planks)
    kitchen::shelfPlank(cr, plank.x < kWidth / 2.0 ? 14 : 500, top - plank.y, 126);
  return canvas;
}

}  // namespace fruit
