#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// The kit's one look: soft top-to-bottom shading, a glossy highlight near the top and a
// round dark outline. The functions work on the context's current path.
namespace paint {

struct Style {
  double outlineWidth = 4;
  Rgb outlineColour = palette::kOutline;
  bool gloss = true;
};

// Fills, glosses and outlines the current path in the base colour, then clears the path.
void cartoon(cairo_t* cr, Rgb base, const Style& style = {});
// Fills the current path in one flat colour, then clears the path.
void flat(cairo_t* cr, Rgb colour);
// Fills the current path with a vertical gradient over its extents; keeps the path.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom);
// The same from `top` at y0 down to `bottom` at y1, each colour flat beyond its end.
void fillBetween(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
// Fills the current path with a radial gradient from its centre; keeps the path.
void fillRadial(cairo_t* cr, Rgb inner, Rgb outer);
// A white sheen over the upper part of the current path, clipped to it; keeps the path.
void highlight(cairo_t* cr, double strength = 0.45);
// Strokes the current path with round joins; keeps the path.
void outline(cairo_t* cr, double width = 4, Rgb colour = palette::kOutline);
// A blurred dark ellipse, drawn under a shape to seat it on the ground.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);
// A round glow fading to transparent, used for particle textures and shines.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour);

}  // namespace paint
