/*
 * Draws a cake stand from back to front: shadow, pedestal, the plate's underside, its top, then
 * the marks along its front edge. The stand's number picks a row of kLooks, whose rim and pedestal
 * kinds steer the switches in rimMarks and pedestal. The plate is two equal ellipses set apart by
 * its thickness, and the same thickness places the pedestal's top and the marks.
 */
#include <cmath>
#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cake/CakeShape.h"

namespace cake {
namespace {
constexpr double kPi = std::numbers::pi;

enum class Pedestal { column, ball, vase, legs, beads, cone };
enum class Rim { scallops, beads, hearts, ruffle, stars, dots };

// Round the colour wheel, each with its own rim and pedestal.
struct StandLook {
  Rgb colour;
  Rim rim;
  Pedestal pedestal;
};
// A stand's number less one is its row here, so reordering the rows changes which stand a number
// draws.
constexpr StandLook kLooks[kChoices] = {{palette::kSky, Rim::scallops, Pedestal::column},
                                        {palette::kGold, Rim::beads, Pedestal::ball},
                                        {palette::kPink, Rim::hearts, Pedestal::vase},
                                        {palette::kMint, Rim::ruffle, Pedestal::legs},
                                        {palette::kGrape, Rim::stars, Pedestal::beads},
                                        {palette::kCherry, Rim::dots, Pedestal::cone}};

// Except for the legs, each kind leaves its last shape unpainted, and the shared call at the end
// paints it.
void pedestal(cairo_t* cr, Pedestal kind, double cx, double top, double foot, double rx, Rgb colour,
              double line) {
  const double w = rx * 0.12, mid = (top + foot) / 2;
  if (kind == Pedestal::legs) {
    for (double side : {-1.0, 0.0, 1.0}) {
      const double x = cx + side * rx * 0.5;
      cairo_move_to(cr, x - w * 0.5, top);
      cairo_line_to(cr, x + w * 0.5, top);
      // The foot shifts by side * w, so the outer legs splay outwards and the middle one stays
      // straight.
      cairo_line_to(cr, x + w * 0.3 + side * w, foot - w);
      cairo_line_to(cr, x - w * 0.3 + side * w, foot - w);
      cairo_close_path(cr);
      paint::cartoon(cr, colour, {.outlineWidth = line});
      shape::ellipse(cr, x + side * w, foot - w * 0.8, w * 0.8, w * 0.6);
      paint::cartoon(cr, colour.shade(0.2), {.outlineWidth = line});
    }
    // Legs have their own feet, so they skip the round foot below.
    return;
  }
  shape::ellipse(cr, cx, foot, rx * 0.42, rx * 0.1);
  paint::cartoon(cr, colour.shade(-0.1), {.outlineWidth = line});
  switch (kind) {
    case Pedestal::column:
      shape::roundedBox(cr, cx - w, top, 2 * w, foot - top, w * 0.4);
      break;
    case Pedestal::cone:
      cairo_move_to(cr, cx - w * 0.6, top);
      cairo_line_to(cr, cx + w * 0.6, top);
      cairo_line_to(cr, cx + w * 2.2, foot);
      cairo_line_to(cr, cx - w * 2.2, foot);
      cairo_close_path(cr);
      break;
    case Pedestal::vase:
      cairo_move_to(cr, cx - w * 1.6, top);
      // Both control points sit at mid height close to the axis, which draws in the waist: halfway
      // down it is (1.6 + 0.6 + 0.6 + 1.8) / 8 = 0.575 of w from the centre, against 1.6 at the
      // top.
      cairo_curve_to(cr, cx - w * 0.2, mid, cx - w * 0.2, mid, cx - w * 1.8, foot);
      cairo_line_to(cr, cx + w * 1.8, foot);
      cairo_curve_to(cr, cx + w * 0.2, mid, cx + w * 0.2, mid, cx + w * 1.6, top);
      cairo_close_path(cr);
      break;
    case Pedestal::ball:
      shape::roundedBox(cr, cx - w * 0.6, top, 1.2 * w, foot - top, w * 0.3);
      paint::cartoon(cr, colour, {.outlineWidth = line});
      shape::ellipse(cr, cx, mid, w * 1.8, (foot - top) * 0.3);
      break;
    case Pedestal::beads:
      // The beads go from the bottom up, so each overlaps the one below. Their centres lie 1, 3
      // and 5 sixths down and their radius is 1.1 sixths, so neighbours overlap by 0.2 of a sixth.
      // The top bead is left for the shared painting.
      for (int i = 2; i >= 0; --i) {
        const double r = (foot - top) / 6;
        shape::ellipse(cr, cx, top + r * (1 + 2 * i), w * (1.1 - 0.15 * i), r * 1.1);
        if (i > 0) paint::cartoon(cr, colour, {.outlineWidth = line});
      }
      break;
    // Already handled above; the case keeps the switch complete.
    case Pedestal::legs:
      break;
  }
  paint::cartoon(cr, colour, {.outlineWidth = line});
}

void rimMarks(cairo_t* cr, Rim rim, double cx, double y, double rx, double ry, double depth,
              Rgb colour, double line) {
  // Ten marks, from 0.22 to 2.92, which leaves nearly the same gap at both ends.
  for (double a = 0.22; a < kPi - 0.1; a += 0.3) {
    // Half the depth down puts the mark in the middle of the plate's edge.
    const double x = cx - rx * std::cos(a), at = y + ry * std::sin(a) + depth / 2;
    const double size = depth * 1.15, squeeze = 0.5 + 0.5 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, at);
    cairo_scale(cr, squeeze, 1);
    switch (rim) {
      case Rim::scallops:
        // With y downwards, the arc from 0 to pi is the lower half of a circle, so the scallop
        // hangs from the plate's lower edge.
        cairo_arc(cr, 0, depth / 2, size * 0.7, 0, kPi);
        cairo_close_path(cr);
        break;
      case Rim::beads:
      case Rim::dots:
        shape::ellipse(cr, 0, 0, size * 0.38, size * 0.38);
        break;
      case Rim::hearts:
        shape::heart(cr, 0, 0, size * 0.8);
        break;
      case Rim::ruffle:
        shape::blob(cr, 0, depth * 0.3, size * 0.6, size * 0.5, 3, 0.2);
        break;
      case Rim::stars:
        shape::star(cr, 0, 0, size * 0.5, size * 0.22, 5);
        break;
    }
    // The scale is undone before painting, so squeezed marks keep an even outline.
    cairo_restore(cr);
    const Rgb mark = rim == Rim::beads                            ? palette::kSunshine.shade(0.3)
                     : rim == Rim::scallops || rim == Rim::ruffle ? colour.shade(0.25)
                                                                  : palette::kWhite;
    paint::cartoon(cr, mark, {.outlineWidth = line * 0.6});
  }
}
}  // namespace

void stand(cairo_t* cr, int n, double cx, double plateY, double footY, double rx, double ry,
           double line) {
  const StandLook& look = kLooks[(n - 1) % kChoices];
  const double depth = ry * 0.6;
  paint::softShadow(cr, cx, footY + ry * 0.15, rx * 0.6, ry * 0.35);
  // The pedestal starts level with the underside's centre, and the ellipse painted next hides its
  // upper end. With ry 7 and plateY 26 the depth is 4.2 and the pedestal starts at 30.2.
  pedestal(cr, look.pedestal, cx, plateY + depth, footY, rx, look.colour.shade(-0.05), line);
  shape::ellipse(cr, cx, plateY + depth, rx, ry);
  paint::cartoon(cr, look.colour.shade(-0.15), {.outlineWidth = line, .gloss = false});
  shape::ellipse(cr, cx, plateY, rx, ry);
  paint::fillRadial(cr, look.colour.shade(0.55), look.colour.shade(0.1));
  paint::outline(cr, line);
  cairo_new_path(cr);
  rimMarks(cr, look.rim, cx, plateY, rx, ry, depth, look.colour, line);
}

}  // namespace cake
