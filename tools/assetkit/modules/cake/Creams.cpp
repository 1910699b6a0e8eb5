/*
 * Paints the cream on one tier of a cake: creamTop covers the top, creamSide the wall, and
 * plainCream both in fixed pale colours. A cream's number picks a row of kLooks, which holds the
 * colour for both parts and the function that decorates the wall. Those functions place their
 * marks through onWall, which turns an angle and a height into a point on the curved front. The
 * steps share only the cairo context, so each one has to leave no path, transform or clip behind
 * for the next.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cake/CakeShape.h"

namespace cake {
namespace {
constexpr double kPi = std::numbers::pi;

// A point on the front of the tier's wall, `angle` from the left edge (0) to the right (pi),
// at `height` from the base (0) to the top rim (1), and how wide a mark there looks.
struct OnWall {
  double x, y, width;
};
// The wall's front is half an ellipse and y grows downwards, so the sine lowers the middle by ry
// and leaves the edges level. Angle pi/2 at height 1 gives (cx, topY + ry) with width 1; angle 0
// at height 0 gives (cx - rx, baseY) with width 0.
OnWall onWall(const Tier& tier, double angle, double height) {
  const double x = tier.cx - tier.rx * std::cos(angle);
  const double rim = tier.ry * std::sin(angle);
  const double y = tier.baseY + rim - (tier.baseY - tier.topY) * height;
  return {x, y, std::sin(angle)};
}

using Mark = void (*)(cairo_t*, const Tier&, Rgb, double);

void pearls(cairo_t* cr, const Tier& tier, Rgb, double line) {
  const double size = (tier.baseY - tier.topY) * 0.09;
  for (double a = 0.12; a < kPi; a += 0.2) {
    const OnWall at = onWall(tier, a, 0.08);
    // Pearls narrow to about half their width towards the edges, where the wall turns away, but
    // keep their full height.
    shape::ellipse(cr, at.x, at.y, size * (0.5 + 0.5 * at.width), size);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.5});
  }
}

void swags(cairo_t* cr, const Tier& tier, Rgb, double line) {
  const double drop = (tier.baseY - tier.topY) * 0.22;
  // Each swag ends where the next begins. The fifth and last starts at 2.45 and ends at 3.0, short
  // of the right edge at pi.
  for (double a = 0.25; a < kPi - 0.3; a += 0.55) {
    const OnWall from = onWall(tier, a, 0.45), to = onWall(tier, a + 0.55, 0.45);
    cairo_move_to(cr, from.x, from.y);
    // Both control points hang by drop, so the curve itself sags by three quarters of it.
    cairo_curve_to(cr, from.x, from.y + drop, to.x, to.y + drop, to.x, to.y);
    shape::ellipse(cr, to.x, to.y, drop * 0.22, drop * 0.22);
  }
  // All the swags and their knots are one path, stroked once. It has to be emptied afterwards, or
  // it would join the next shape.
  paint::outline(cr, line * 1.6, palette::kWhite);
  cairo_new_path(cr);
}

void ridges(cairo_t* cr, const Tier& tier, Rgb colour, double line) {
  for (double a = 0.3; a < kPi; a += 0.32) {
    const OnWall low = onWall(tier, a, 0.08), high = onWall(tier, a, 0.7);
    cairo_move_to(cr, low.x, low.y);
    cairo_line_to(cr, high.x, high.y);
  }
  // Both strokes follow the same path: the wide dark one first, then the narrow light one, which
  // leaves a dark border on each ridge. In the other order the dark would hide the light.
  paint::outline(cr, line * 2.2, colour.shade(-0.2));
  paint::outline(cr, line * 1.1, colour.shade(0.55));
  cairo_new_path(cr);
}

void sprinkles(cairo_t* cr, const Tier& tier, Rgb, double line) {
  const Rgb colours[] = {palette::kCherry, palette::kSunshine, palette::kMint, palette::kWhite,
                         palette::kGrape};
  const double length = (tier.baseY - tier.topY) * 0.1;
  int i = 0;
  for (double a = 0.2; a < kPi - 0.1; a += 0.23, ++i) {
    // Multiplying by 7 modulo 5 scatters the heights without random numbers, so each run draws the
    // same picture: i = 0 to 4 gives steps 0, 2, 4, 1, 3, which are heights 0.25, 0.4, 0.55, 0.325
    // and 0.475.
    const OnWall at = onWall(tier, a, 0.25 + 0.3 * ((i * 7) % 5) / 4.0);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, i * 1.3);
    shape::roundedBox(cr, -length / 2, -length * 0.18, length, length * 0.36, length * 0.18);
    cairo_restore(cr);
    paint::cartoon(cr, colours[i % 5], {.outlineWidth = line * 0.4, .gloss = false});
  }
}

void hearts(cairo_t* cr, const Tier& tier, Rgb, double line) {
  const double size = (tier.baseY - tier.topY) * 0.24;
  for (double a = 0.45; a < kPi; a += 0.56) {
    const OnWall at = onWall(tier, a, 0.38);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The first heart, at 0.45, is squeezed to about 0.43 of its width. The restore comes before
    // the painting because cairo keeps the finished path but strokes with the current scale, so
    // the outline stays evenly thick.
    cairo_scale(cr, at.width, 1);
    shape::heart(cr, 0, 0, size);
    cairo_restore(cr);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.6});
  }
}

void stars(cairo_t* cr, const Tier& tier, Rgb, double line) {
  const double size = (tier.baseY - tier.topY) * 0.14;
  for (double a = 0.45; a < kPi; a += 0.56) {
    const OnWall at = onWall(tier, a, 0.38);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, at.width, 1);
    shape::star(cr, 0, 0, size, size * 0.45, 5);
    cairo_restore(cr);
    paint::cartoon(cr, palette::kSunshine.shade(0.3), {.outlineWidth = line * 0.6});
  }
}

// Round the colour wheel: strawberry, lemon, mint, blueberry, lavender, apricot; each with
// its own mark on the wall.
struct CreamLook {
  Rgb colour;
  Mark mark;
};
// The order is the cream's number less one. A missing row would hold a null mark, which creamSide
// would call.
const CreamLook kLooks[kChoices] = {{palette::kPink, pearls},
                                    {palette::kSunshine.shade(0.15), swags},
                                    {palette::kMint.shade(0.2), ridges},
                                    {palette::kSky.shade(0.15), sprinkles},
                                    {palette::kGrape.shade(0.4), hearts},
                                    {palette::kTangerine.shade(0.2), stars}};

// Cream running over the top rim and down the wall in drips of uneven length.
void drips(cairo_t* cr, const Tier& tier, Rgb colour, double line) {
  const double height = tier.baseY - tier.topY;
  const double lengths[] = {0.14, 0.34, 0.18, 0.42, 0.16, 0.3, 0.2, 0.38, 0.15};
  std::vector<shape::Point> points;
  constexpr int kSteps = 9;
  // The upper edge runs from left to right, raised by 0.3 of ry so that the cream overlaps the
  // tier's top.
  for (int i = 0; i <= kSteps; ++i) {
    const double a = kPi * i / kSteps;
    points.push_back(
        {tier.cx - tier.rx * std::cos(a), tier.topY + tier.ry * std::sin(a) - tier.ry * 0.3});
  }
  // The lower edge runs back from right to left, so the two rows of points close into one band.
  // Points sit half a step along, except the last, which stays on the right edge at pi.
  for (int i = kSteps; i >= 0; --i) {
    const double a = kPi * (i + 0.5 * (i < kSteps)) / kSteps;
    const double length = lengths[i % 9] * height;
    points.push_back({tier.cx - tier.rx * std::cos(a) * 0.99,
                      tier.topY + tier.ry * std::sin(a) + length * std::sqrt(std::sin(a) + 0.1)});
  }
  shape::smoothClosed(cr, points);
  paint::cartoon(cr, colour.shade(0.35), {.outlineWidth = line * 0.8});
}

void piping(cairo_t* cr, const Tier& tier, Rgb colour, double line) {
  const double bead = (tier.baseY - tier.topY) * 0.085;
  for (double a = 0.05; a < kPi; a += 0.16) {
    const OnWall at = onWall(tier, a, 0);
    shape::blob(cr, at.x, at.y - bead * 0.4, bead * (0.55 + 0.45 * at.width), bead, 5, 0.12, a);
    paint::cartoon(cr, colour.shade(-0.1), {.outlineWidth = line * 0.6});
  }
}
}  // namespace

void creamTop(cairo_t* cr, const Tier& tier, int n, double line) {
  // Numbers start at 1 and wrap past kChoices; 0 would index before the table.
  const Rgb colour = kLooks[(n - 1) % kChoices].colour;
  topPath(cr, tier);
  paint::fillRadial(cr, colour.shade(0.5), colour.shade(0.1));
  paint::outline(cr, line);
  cairo_new_path(cr);
  // A soft swirl where the cream was smoothed.
  shape::smoothOpen(cr, {{tier.cx - tier.rx * 0.5, tier.topY},
                         {tier.cx, tier.topY - tier.ry * 0.45},
                         {tier.cx + tier.rx * 0.45, tier.topY + tier.ry * 0.1}});
  paint::outline(cr, line * 1.2, palette::kWhite.withAlpha(0.55));
  cairo_new_path(cr);
}

void creamSide(cairo_t* cr, const Tier& tier, int n, double line) {
  const CreamLook& look = kLooks[(n - 1) % kChoices];
  sidePath(cr, tier);
  paint::fillVertical(cr, look.colour.shade(0.1), look.colour.shade(-0.12));
  paint::highlight(cr, 0.3);
  paint::outline(cr, line);
  cairo_new_path(cr);
  // The clip cuts the marks off at the wall's outline. It has to be undone before the drips and
  // piping, which reach past the wall.
  cairo_save(cr);
  sidePath(cr, tier);
  cairo_clip(cr);
  look.mark(cr, tier, look.colour, line);
  cairo_restore(cr);
  drips(cr, tier, look.colour, line);
  piping(cr, tier, look.colour, line);
}

void plainCream(cairo_t* cr, const Tier& tier, double line) {
  sidePath(cr, tier);
  paint::cartoon(cr, palette::kCream, {.outlineWidth = line});
  // The top goes on after the wall, so it wins where they overlap.
  topPath(cr, tier);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line});
}

}  // namespace cake
