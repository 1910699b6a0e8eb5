#pragma once

#include <cairo.h>

// The three fruit flavours of the batter, each drawn round its centre at a size (its width
// in points), whole or as a piece in the bowl.
namespace cakeMix {

void strawberry(cairo_t* cr, double cx, double cy, double size, double line);
// A whole orange, or a wedge of one.
void orange(cairo_t* cr, double cx, double cy, double size, double line);
void orangeWedge(cairo_t* cr, double cx, double cy, double size, double line);
void blueberry(cairo_t* cr, double cx, double cy, double size, double line);

}  // namespace cakeMix
