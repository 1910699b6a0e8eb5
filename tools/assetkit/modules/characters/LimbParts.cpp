#include "modules/characters/LimbParts.h"

#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace limb {
namespace {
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
// The arc of an ellipse round (cx, cy) between two angles, as the current path.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}
}  // namespace

Canvas shoulderCap(int width, int height, double rx, double ry,
                   const std::function<void(cairo_t*)>& fill, Rgb seam) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  constexpr double kPi = std::numbers::pi;
  const double cx = width / 2.0, cy = height / 2.0;
  ellipseArc(cr, cx, cy, rx, ry, 0, 2 * kPi);
  cairo_close_path(cr);
  fill(cr);
  cairo_new_path(cr);
  ellipseArc(cr, cx, cy, rx, ry, kPi * 1.12, kPi * 2.1);
  paint::outline(cr, 6);
  ellipseArc(cr, cx, cy, rx, ry, kPi * 0.12, kPi * 0.8);
  paint::outline(cr, 4, seam);
  cairo_new_path(cr);
  return canvas;
}

Canvas sleeve(int width, int height, Rgb cloth, Rgb cuff) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  limbPath(cr, w, 6, h - 6, w * 0.08);
  cairo_path_t* outline = cairo_copy_path(cr);
  paint::fillVertical(cr, cloth.shade(0.2), cloth.shade(-0.12));
  paint::highlight(cr, 0.3);
  cairo_save(cr);
  cairo_clip(cr);
  // Two soft folds so the cloth reads as cloth.
  for (double y : {0.42, 0.62}) {
    shape::smoothOpen(cr, {{w * 0.25, h * y}, {w * 0.5, h * (y + 0.04)}, {w * 0.72, h * y}});
    paint::outline(cr, 4, cloth.shade(-0.25));
    cairo_new_path(cr);
  }
  if (cuff.a > 0) {
    cairo_rectangle(cr, 0, h * 0.84, w, h * 0.16);
    paint::fillVertical(cr, cuff.shade(0.15), cuff.shade(-0.15));
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

Canvas shortSleeveArm(int width, int height, Rgb cloth, Rgb stripe, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  limbPath(cr, w, h * 0.25, h - 6, w * 0.14);
  paint::cartoon(cr, skin, {.outlineWidth = 5, .gloss = false});
  limbPath(cr, w, 6, h * 0.42, 0);
  cairo_path_t* sleevePath = cairo_copy_path(cr);
  paint::fillVertical(cr, cloth.shade(0.2), cloth.shade(-0.1));
  cairo_save(cr);
  cairo_clip(cr);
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

Canvas fist(int width, int height, Rgb skin) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  shape::roundedBox(cr, w * 0.1, h * 0.18, w * 0.8, h * 0.66, h * 0.3);
  paint::cartoon(cr, skin, {.outlineWidth = 5});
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
