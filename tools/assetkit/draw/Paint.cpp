/*
 * Shades, glosses and outlines the path waiting on the cairo context. The gradient fills,
 * highlight() and outline() can be stacked on one shape because the path survives them, and
 * cartoon() is such a stack. softShadow() and glow() bring their own circle and need an empty
 * path, since whatever is waiting would be filled along with it. Gradients are made for one fill
 * and dropped right after it.
 */
#include "draw/Paint.h"

#include <algorithm>

namespace paint {
namespace {
void setSource(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void addStop(cairo_pattern_t* pattern, double offset, Rgb colour) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}
}  // namespace

void cartoon(cairo_t* cr, Rgb base, const Style& style) {
  fillVertical(cr, base.shade(0.28), base.shade(-0.16));
  // The sheen goes over the fill but under the outline, so the dark line is not lightened.
  if (style.gloss) highlight(cr);
  if (style.outlineWidth > 0) outline(cr, style.outlineWidth, style.outlineColour);
  cairo_new_path(cr);
}

void flat(cairo_t* cr, Rgb colour) {
  setSource(cr, colour);
  cairo_fill(cr);
}

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  fillBetween(cr, y1, top, y2, bottom);
}

void fillBetween(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(pattern, 0, top);
  addStop(pattern, 1, bottom);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  // The context holds its own reference to its source, so the pattern can be let go here.
  cairo_pattern_destroy(pattern);
}

void fillRadial(cairo_t* cr, Rgb inner, Rgb outer) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  // Half the longer side: for a 200 by 100 box the radius is 100, so the corners, about 112 from
  // the centre, take the plain outer colour.
  const double radius = std::max(x2 - x1, y2 - y1) / 2;
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  addStop(pattern, 0, inner);
  addStop(pattern, 1, outer);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void highlight(cairo_t* cr, double strength) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  const double w = x2 - x1, h = y2 - y1;
  // cairo_clip() uses up the path and cairo_restore() does not bring it back, so a copy is kept to
  // be put back at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y1, 0, y1 + h * 0.5);
  addStop(pattern, 0, palette::kWhite.withAlpha(strength));
  addStop(pattern, 1, palette::kWhite.withAlpha(0));
  cairo_set_source(cr, pattern);
  // The scale only turns the unit circle into an ellipse and is undone before the fill; points
  // already in the path keep their place. In a 100 by 100 box the ellipse spans 6 to 78 across and
  // 0 to 40 down, and at its foot the gradient has faded to a fifth of the strength.
  cairo_save(cr);
  cairo_translate(cr, x1 + w * 0.42, y1 + h * 0.2);
  cairo_scale(cr, w * 0.36, h * 0.2);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

void outline(cairo_t* cr, double width, Rgb colour) {
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // In this scaled space a unit circle covers the ellipse and the radial gradient stretches with
  // it. Neither radius may be zero, as cairo rejects a matrix it cannot invert.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(pattern, 0, Rgb{0, 0, 0, alpha});
  // An alpha of 0.25 is still 0.15 here, then drops faster to nothing at the edge.
  addStop(pattern, 0.7, Rgb{0, 0, 0, alpha * 0.6});
  addStop(pattern, 1, Rgb{0, 0, 0, 0});
  cairo_set_source(cr, pattern);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  addStop(pattern, 0, colour);
  addStop(pattern, 0.35, colour.withAlpha(colour.a * 0.6));
  addStop(pattern, 1, colour.withAlpha(0));
  cairo_set_source(cr, pattern);
  cairo_arc(cr, cx, cy, radius, 0, 6.2831853);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace paint
