#pragma once

#include <cairo.h>

// Chocolate as the chocolate and baking steps show it: squares of a bar, broken chunks and
// the glossy melted pool.
namespace kitchen {

// A bar of `columns` x 2 squares with its top-left corner at (x, y), each square `square`
// points wide, seen from the front and above.
void chocolateBar(cairo_t* cr, double x, double y, int columns, double square, double line);
// One broken chunk round (cx, cy), turned a little by `tilt` (radians).
void chocolateChunk(cairo_t* cr, double cx, double cy, double size, double tilt, double line);
// Melted chocolate as a pool in an ellipse, lumps still showing while `melted` is below 1.
void meltedPool(cairo_t* cr, double cx, double cy, double rx, double ry, double melted,
                double line);

}  // namespace kitchen
