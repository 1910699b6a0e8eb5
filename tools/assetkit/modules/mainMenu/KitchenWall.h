#pragma once

#include <cairo.h>

// The pieces of the main menu's kitchen, drawn straight onto the 640 x 960 background in
// image coordinates (y down).
namespace kitchen {

// The sea-view window on the right; the rippling water is laid over its lower half.
void window(cairo_t* cr);
void bunting(cairo_t* cr);
void shelf(cairo_t* cr);
void clock(cairo_t* cr);
void fridge(cairo_t* cr);
void counter(cairo_t* cr);

}  // namespace kitchen
