#pragma once

#include <cairo.h>

#include <vector>

// Path builders: each starts a new sub-path on the context and leaves it for painting.
namespace shape {

struct Point {
  double x = 0, y = 0;
};

void roundedBox(cairo_t* cr, double x, double y, double width, double height, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Points alternate between the outer and inner radius; rotation in degrees, 0 = a tip up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// A heart whose width is about `size`, centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double size);
// A soft, lumpy round shape: lobes bumps of `wobble` times the radius, turned by `phase`.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double wobble,
          double phase = 0);
// A smooth closed curve through the points (Catmull-Rom turned into Bezier segments).
void smoothClosed(cairo_t* cr, const std::vector<Point>& points);
// A smooth open curve through the points, for strokes such as smiles and steam.
void smoothOpen(cairo_t* cr, const std::vector<Point>& points);

}  // namespace shape
