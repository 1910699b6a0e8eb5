/*
 * Draws face pieces at the size the caller asks for. Coordinates are largely fractions of width
 * and height, so a piece keeps its look at another size, while line widths and small insets stay
 * fixed in pixels. Shapes are painted one after another, and the path is cleared in between, since
 * cairo would otherwise add the new shape to the old one. blush() differs in painting straight
 * onto a context it is given.
 */
#include "modules/characters/FaceParts.h"

#include <cmath>
#include <vector>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace face {
namespace {
constexpr Rgb kMouthDark = Rgb::hex(0x8c2331);
constexpr Rgb kTongue = Rgb::hex(0xff7a8a);
constexpr Rgb kMud = Rgb::hex(0x8a5a32);

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// An open mouth: the dark inside, a tongue at the bottom and a row of teeth at the top.
void openMouth(cairo_t* cr, double cx, double cy, double rx, double ry, bool teeth) {
  shape::ellipse(cr, cx, cy, rx, ry);
  // The clip below uses up the path, so a copy is kept for the outline, which is drawn last and
  // unclipped to keep its full width.
  cairo_path_t* inside = cairo_copy_path(cr);
  paint::fillVertical(cr, kMouthDark.shade(-0.2), kMouthDark);
  cairo_save(cr);
  cairo_clip(cr);
  // Tongue and teeth are drawn too large and trimmed by the clip. For the talking mouth at 150 x
  // 90, ry is 27 and cy 43.2: the tongue would reach y 78.3, but the mouth ends at 70.2.
  shape::ellipse(cr, cx, cy + ry * 0.75, rx * 0.7, ry * 0.55);
  setColour(cr, kTongue);
  cairo_fill(cr);
  if (teeth) {
    shape::roundedBox(cr, cx - rx * 0.6, cy - ry * 1.1, rx * 1.2, ry * 0.55, ry * 0.2);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_append_path(cr, inside);
  cairo_path_destroy(inside);
  paint::outline(cr, 5);
  cairo_new_path(cr);
}
}  // namespace

Canvas eyeWhite(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // The inset of 4 leaves room for the outer half of the outline, 2.5.
  shape::ellipse(cr, width / 2.0, height / 2.0, width / 2.0 - 4, height / 2.0 - 4);
  paint::fillVertical(cr, palette::kWhite, Rgb::hex(0xe4ecf5));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

Canvas pupil(int width, int height, Rgb iris) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double cx = width / 2.0, cy = height / 2.0;
  shape::ellipse(cr, cx, cy, width / 2.0 - 2, height / 2.0 - 2);
  paint::fillRadial(cr, iris.shade(0.25), iris.shade(-0.35));
  cairo_new_path(cr);
  shape::ellipse(cr, cx, cy + height * 0.04, width * 0.26, height * 0.27);
  setColour(cr, Rgb::hex(0x1e1320));
  cairo_fill(cr);
  shape::ellipse(cr, cx - width * 0.16, cy - height * 0.18, width * 0.15, height * 0.14);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  shape::ellipse(cr, cx + width * 0.17, cy + height * 0.16, width * 0.07, height * 0.065);
  setColour(cr, palette::kWhite.withAlpha(0.85));
  cairo_fill(cr);
  return canvas;
}

Canvas closedEye(int width, int height, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  shape::ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
  paint::fillVertical(cr, skin.shade(-0.05), skin.shade(-0.18));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // A happy closed eye: the lash line curves down, with three short lashes under it.
  shape::smoothOpen(cr, {{w * 0.14, h * 0.5}, {w * 0.5, h * 0.68}, {w * 0.86, h * 0.5}});
  paint::outline(cr, 7);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = w * (0.3 + 0.2 * i);
    // The middle lash starts lower, at 0.67 of the height, because the lash line dips there. The
    // factor i - 1 leans the outer two outwards by 0.05 of the width and keeps the middle one
    // upright.
    cairo_move_to(cr, x, h * (i == 1 ? 0.67 : 0.63));
    cairo_line_to(cr, x + (i - 1) * w * 0.05, h * (i == 1 ? 0.8 : 0.75));
  }
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

// The parameter shares its name with the namespace shape, but a name before :: is looked up among
// namespaces and types only, so shape::roundedBox still resolves. A Mouth value without a case
// here would give a picture with nothing drawn on it.
Canvas mouth(Mouth shape, int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  switch (shape) {
    case Mouth::smile:
      cairo_move_to(cr, w * 0.12, h * 0.3);
      // Two curves between the same corners make a crescent: at 90 high the lower one sags to
      // about y 64 in the middle, the upper one to 40.5.
      cairo_curve_to(cr, w * 0.3, h * 0.85, w * 0.7, h * 0.85, w * 0.88, h * 0.3);
      cairo_curve_to(cr, w * 0.65, h * 0.5, w * 0.35, h * 0.5, w * 0.12, h * 0.3);
      cairo_close_path(cr);
      paint::fillVertical(cr, kMouthDark, kTongue);
      paint::outline(cr, 5);
      cairo_new_path(cr);
      break;
    case Mouth::grin:
      cairo_move_to(cr, w * 0.1, h * 0.25);
      cairo_curve_to(cr, w * 0.25, h * 0.95, w * 0.75, h * 0.95, w * 0.9, h * 0.25);
      cairo_close_path(cr);
      paint::fillVertical(cr, kMouthDark, kTongue.shade(-0.1));
      paint::outline(cr, 5);
      cairo_new_path(cr);
      // Not clipped, so the teeth have to fit inside the mouth by their own size.
      shape::roundedBox(cr, w * 0.22, h * 0.26, w * 0.56, h * 0.16, h * 0.06);
      setColour(cr, palette::kWhite);
      cairo_fill_preserve(cr);
      paint::outline(cr, 3);
      cairo_new_path(cr);
      break;
    case Mouth::open:
      openMouth(cr, w / 2, h / 2, w * 0.3, h * 0.38, false);
      break;
    case Mouth::talk:
      openMouth(cr, w / 2, h * 0.48, w * 0.4, h * 0.3, true);
      break;
    case Mouth::chew:
      shape::smoothOpen(cr, {{w * 0.2, h * 0.45},
                             {w * 0.35, h * 0.58},
                             {w * 0.5, h * 0.5},
                             {w * 0.65, h * 0.58},
                             {w * 0.8, h * 0.45}});
      paint::outline(cr, 7);
      cairo_new_path(cr);
      break;
  }
  return canvas;
}

Canvas smudge(int width, int height, unsigned seed) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  shape::blob(cr, w / 2, h / 2, w * 0.36, h * 0.34, 5, 0.16, seed * 1.7);
  setColour(cr, kMud.withAlpha(0.9));
  cairo_fill_preserve(cr);
  paint::outline(cr, 3, kMud.shade(-0.35));
  cairo_new_path(cr);
  // Specks around the smudge, placed by a small fixed-seed generator so every run matches.
  unsigned state = seed * 2654435761u + 1;
  // Unsigned arithmetic simply wraps. Bits 8 to 23 are taken because the lowest bits of such a
  // generator repeat quickly; dividing by 65535 gives 0 to 1, both ends included.
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return ((state >> 8) & 0xffff) / 65535.0;
  };
  for (int i = 0; i < 6; ++i) {
    // The specks lie 0.38 to 0.46 of the size from the centre, just beyond the smudge's radii of
    // 0.36 and 0.34.
    const double angle = next() * 6.283, distance = 0.38 + next() * 0.08;
    shape::ellipse(cr, w / 2 + std::cos(angle) * w * distance,
                   h / 2 + std::sin(angle) * h * distance, w * 0.04 + next() * w * 0.03,
                   h * 0.04 + next() * h * 0.03);
  }
  // One fill for all six specks, so where two overlap the see-through mud is not laid on twice.
  setColour(cr, kMud.withAlpha(0.85));
  cairo_fill(cr);
  shape::ellipse(cr, w * 0.42, h * 0.4, w * 0.12, h * 0.08);
  setColour(cr, kMud.shade(0.3).withAlpha(0.6));
  cairo_fill(cr);
  return canvas;
}

void blush(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns the unit circle into an ellipse of rx by ry. Scaling has to precede cairo_set_source,
  // which ties the gradient to the matrix in force at that moment. The gradient fades to nothing
  // at radius 1, so the cheek shows no edge.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 0.45, 0.55, 0.55);
  cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.45, 0.55, 0);
  cairo_set_source(cr, pattern);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

}  // namespace face
