#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// Cakes for the shop's shelves, its counter and the delivery car, drawn standing on a line
// (image coordinates, y down) so they sit on whatever surface they are given.
namespace pastry {

// A cupcake in a pleated case with a swirl of frosting and a cherry; about as tall as wide.
void cupcake(cairo_t* cr, double cx, double bottom, double width, Rgb frosting);
// A round layer cake with dripping icing and a cherry; about 0.8 times as tall as wide.
void layerCake(cairo_t* cr, double cx, double bottom, double width, Rgb sponge, Rgb icing);

}  // namespace pastry
