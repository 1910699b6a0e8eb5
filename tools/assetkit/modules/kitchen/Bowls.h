#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// Bowls and what lies in them. Contents are separate pictures laid over a bowl, so each is
// drawn as a surface whose front follows the inside of the bowl's rim.
namespace kitchen {

// A rim ellipse (image coordinates) and how deep the body goes below it.
struct Bowl {
  double cx, rimY, rx, ry, depth;
  Rgb colour;
};

void bowl(cairo_t* cr, const Bowl& bowl, double line);
// The inside of the rim, where contents meet the bowl's wall.
inline double innerRx(const Bowl& bowl) {
  return bowl.rx * 0.9;
}
inline double innerRy(const Bowl& bowl) {
  return bowl.ry * 0.78;
}

// A surface of food or water: its front edge the lower half of the ellipse, its top edge
// domed by `dome` above the ellipse's centre line.
void surface(cairo_t* cr, double cx, double cy, double rx, double ry, double dome, Rgb colour,
             double line);

}  // namespace kitchen
