/*
 * Draws sleeves, arms, hands and necks from measurements the caller passes in. The upper sleeve
 * and the forearm are made to overlap: given the same elbow radius, both have a circle of one flat
 * colour there, so the forearm can turn on its centre without a visible joint. The current cairo
 * path carries over from call to call, which is why outlines are copied or laid again after a
 * clip, and cleared once stroked.
 */
#include "modules/characters/LimbParts.h"

#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace limb {
namespace {
constexpr double kPi = std::numbers::pi;

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// A limb outline: round at the top, slightly tapered towards the bottom.
void limbPath(cairo_t* cr, double w, double top, double bottom, double taper) {
  const double left = 6, right = w - 6;
  shape::smoothClosed(cr, {{w / 2, top},
                           {right, top + (bottom - top) * 0.12},
                           {right - taper, bottom - 10},
                           {w / 2, bottom},
                           {left + taper, bottom - 10},
                           {left, top + (bottom - top) * 0.12}});
}
// One flat colour round the elbow, where the forearm lies over the upper sleeve.
Rgb elbowCloth(Rgb cloth) {
  // upperSleeve() and forearmSleeve() both take their elbow colour from here; with two different
  // values the circle would stand out.
  return cloth.shade(-0.06);
}
// A soft fold across a sleeve of half-width `half` round (cx, y), so the cloth reads as cloth.
void clothFold(cairo_t* cr, double cx, double y, double half, Rgb cloth) {
  shape::smoothOpen(cr, {{cx - half * 0.6, y}, {cx, y + 10}, {cx + half * 0.55, y}});
  paint::outline(cr, 4, cloth.shade(-0.25));
  cairo_new_path(cr);
}
// The arc of an ellipse round (cx, cy) between two angles, as the current path.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
  // The path is laid under the scaled matrix but stroked after the restore, which keeps the line
  // equally wide all round. cairo_new_path stops cairo_arc from joining an earlier point with a
  // straight line.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}
}  // namespace

// The fill callback runs once, with the closed ellipse as the current path, and may keep or use up
// that path, since it is cleared afterwards. An empty std::function would throw when called.
Canvas shoulderCap(int width, int height, double rx, double ry,
                   const std::function<void(cairo_t*)>& fill, Rgb seam) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double cx = width / 2.0, cy = height / 2.0;
  ellipseArc(cr, cx, cy, rx, ry, 0, 2 * kPi);
  cairo_close_path(cr);
  fill(cr);
  cairo_new_path(cr);
  // Angles grow clockwise from the right, as y points down: this arc runs from about 202 to 378
  // degrees over the top, the seam from about 22 to 144 across the bottom. A seam colour with
  // alpha 0 leaves the bottom without a line.
  ellipseArc(cr, cx, cy, rx, ry, kPi * 1.12, kPi * 2.1);
  paint::outline(cr, 6);
  ellipseArc(cr, cx, cy, rx, ry, kPi * 0.12, kPi * 0.8);
  paint::outline(cr, 4, seam);
  cairo_new_path(cr);
  return canvas;
}

Canvas upperSleeve(int width, int height, double elbowY, double elbowRadius, Rgb cloth) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double cx = width / 2.0, r = elbowRadius, top = 6, half = cx - 6;
  const double middle = top + (elbowY - top) * 0.5;
  cairo_move_to(cr, cx + r, elbowY);
  cairo_curve_to(cr, cx + r, middle, cx + half, top + 90, cx + half, top + 46);
  cairo_curve_to(cr, cx + half, top + 14, cx + half * 0.55, top, cx, top);
  cairo_curve_to(cr, cx - half * 0.55, top, cx - half, top + 14, cx - half, top + 46);
  cairo_curve_to(cr, cx - half, top + 90, cx - r, middle, cx - r, elbowY);
  // Going from kPi down to 0 passes through the bottom and gives the lower half of the elbow
  // circle; cairo_arc would take the upper half and cut into the sleeve. With the cook's elbow at
  // 220 and radius 62 it ends at y 282, 6 above the canvas edge.
  cairo_arc_negative(cr, cx, elbowY, r, kPi, 0);
  cairo_close_path(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  // The gradient stops at the top of the elbow circle, so that the circle itself gets the flat
  // colour the forearm uses too.
  paint::fillBetween(cr, top, cloth.shade(0.2), elbowY - r, elbowCloth(cloth));
  cairo_save(cr);
  cairo_clip(cr);
  // Above the elbow circle, which the forearm covers.
  for (double above : {20.0, 62.0}) clothFold(cr, cx, elbowY - r - above, r, cloth);
  cairo_restore(cr);
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

Canvas forearmSleeve(int width, int height, double elbowRadius, Rgb cloth, Rgb cuff) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // The elbow's centre at elbowRadius + 6 has to agree with kForearmAnchorY in CookTree.cpp, which
  // uses the same sum for the pivot.
  const double cx = width / 2.0, r = elbowRadius, elbow = r + 6, bottom = height - 6;
  const double wrist = r - width * 0.06;
  // Only the sides and the bottom: the elbow's top lies over the upper sleeve.
  auto sidesAndBottom = [&] {
    cairo_move_to(cr, cx - r, elbow);
    cairo_curve_to(cr, cx - r, elbow + 60, cx - wrist, bottom - 50, cx - wrist, bottom - 14);
    cairo_curve_to(cr, cx - wrist, bottom - 2, cx - wrist * 0.5, bottom, cx, bottom);
    cairo_curve_to(cr, cx + wrist * 0.5, bottom, cx + wrist, bottom - 2, cx + wrist, bottom - 14);
    cairo_curve_to(cr, cx + wrist, bottom - 50, cx + r, elbow + 60, cx + r, elbow);
  };
  // Above the pivot the upper sleeve's elbow circle, in the same colour, always lies under this
  // half circle: it fades out upwards, so that no edge of it shows across the sleeve.
  cairo_arc_negative(cr, cx, elbow, r - 3, 0, -kPi);
  paint::fillBetween(cr, elbow, elbowCloth(cloth), 6, elbowCloth(cloth).withAlpha(0));
  cairo_new_path(cr);
  sidesAndBottom();
  cairo_close_path(cr);
  // The colour stays flat down to elbow + r, the lowest point of the upper sleeve's circle when
  // the arm is straight or bent; the shading starts below it.
  paint::fillBetween(cr, elbow + r, elbowCloth(cloth), bottom, cloth.shade(-0.12));
  cairo_save(cr);
  cairo_clip(cr);
  clothFold(cr, cx, elbow + r + 30, r, cloth);
  cairo_rectangle(cr, 0, bottom - 40, width, 46);
  paint::fillVertical(cr, cuff.shade(0.15), cuff.shade(-0.15));
  // fillVertical leaves the cuff's rectangle as the path, and cairo_restore does not drop it;
  // uncleared, it would be outlined along with the sleeve.
  cairo_new_path(cr);
  cairo_restore(cr);
  // Left unclosed this time, so no line is drawn across the elbow.
  sidesAndBottom();
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

// chinY is a canvas coordinate, not a distance from y: with y 6 and chinY 90 it lies 84 below the
// box's top.
void neck(cairo_t* cr, double x, double y, double width, double height, double radius, double chinY,
          Rgb skin) {
  shape::roundedBox(cr, x, y, width, height, radius);
  cairo_path_t* sides = cairo_copy_path(cr);
  paint::fillVertical(cr, skin.shade(-0.18), skin);
  shape::ellipse(cr, x + width / 2, chinY, width / 2 + 4, 20);
  cairo_set_source_rgba(cr, 0.6, 0.3, 0.2, 0.18);
  cairo_fill(cr);
  cairo_append_path(cr, sides);
  cairo_path_destroy(sides);
  paint::outline(cr, 6);
  cairo_new_path(cr);
}

Canvas shortSleeveArm(int width, int height, Rgb cloth, Rgb stripe, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  limbPath(cr, w, h * 0.25, h - 6, w * 0.14);
  paint::cartoon(cr, skin, {.outlineWidth = 5, .gloss = false});
  // The sleeve ends at 0.42 of the height and the bare arm starts at 0.25, so the arm's round top
  // stays hidden under the cloth.
  limbPath(cr, w, 6, h * 0.42, 0);
  cairo_path_t* sleevePath = cairo_copy_path(cr);
  paint::fillVertical(cr, cloth.shade(0.2), cloth.shade(-0.1));
  cairo_save(cr);
  cairo_clip(cr);
  // Gives three stripes, at 0.12, 0.24 and 0.36 of the height; the last ends at 0.41, just above
  // the sleeve's lower end.
  for (double y = 0.12; y < 0.42; y += 0.12) {
    cairo_rectangle(cr, 0, h * y, w, h * 0.05);
    setColour(cr, stripe);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_append_path(cr, sleevePath);
  cairo_path_destroy(sleevePath);
  paint::highlight(cr, 0.3);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

Canvas openHand(int width, int height, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  // Fingers first so the palm's outline covers their roots.
  for (int i = 0; i < 4; ++i) {
    const double x = w * (0.3 + 0.14 * i), top = h * (i == 1 || i == 2 ? 0.08 : 0.16);
    shape::roundedBox(cr, x - w * 0.07, top, w * 0.14, h * 0.5, w * 0.07);
    paint::cartoon(cr, skin, {.outlineWidth = 4, .gloss = false});
  }
  shape::ellipse(cr, w * 0.2, h * 0.6, w * 0.09, h * 0.2);
  paint::cartoon(cr, skin, {.outlineWidth = 4, .gloss = false});
  shape::ellipse(cr, w * 0.5, h * 0.66, w * 0.3, h * 0.28);
  paint::cartoon(cr, skin, {.outlineWidth = 4});
  return canvas;
}

Canvas spreadHand(int width, int height, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height, palmX = w * 0.54, palmY = h * 0.68;
  // Rooted in the palm and fanned out a little, so that gaps show between the tips.
  auto digit = [&](double turn, double offset, double thickness, double length) {
    cairo_save(cr);
    cairo_translate(cr, palmX, palmY);
    cairo_rotate(cr, turn * kPi / 180);
    shape::roundedBox(cr, offset - thickness / 2, -length, thickness, length, thickness / 2);
    cairo_restore(cr);
    paint::cartoon(cr, skin, {.outlineWidth = 4, .gloss = false});
  };
  const double lengths[] = {0.5, 0.62, 0.6, 0.48};
  // The factor i - 1.5 spreads the fingers evenly round the palm's middle: they lean -13.5, -4.5,
  // 4.5 and 13.5 degrees.
  for (int i = 0; i < 4; ++i) digit((i - 1.5) * 9, (i - 1.5) * w * 0.15, w * 0.13, h * lengths[i]);
  digit(-58, -w * 0.06, w * 0.17, h * 0.42);
  shape::ellipse(cr, palmX, palmY, w * 0.28, h * 0.25);
  paint::cartoon(cr, skin, {.outlineWidth = 4});
  return canvas;
}

Canvas fist(int width, int height, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  shape::roundedBox(cr, w * 0.1, h * 0.18, w * 0.8, h * 0.66, h * 0.3);
  paint::cartoon(cr, skin, {.outlineWidth = 5});
  // Three lines at 0.3, 0.5 and 0.7 of the width split the fist, which spans 0.1 to 0.9, into four
  // equal fingers.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, w * (0.1 + 0.2 * i), h * 0.24);
    cairo_line_to(cr, w * (0.1 + 0.2 * i), h * 0.44);
  }
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::ellipse(cr, w * 0.28, h * 0.62, w * 0.2, h * 0.13);
  paint::cartoon(cr, skin.shade(0.05), {.outlineWidth = 4, .gloss = false});
  return canvas;
}

}  // namespace limb
