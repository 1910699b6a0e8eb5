#pragma once

#include <cairo.h>

#include <functional>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// Small drawing helpers shared by the getting-ready step's pictures.
namespace cleaning {

void fill(cairo_t* cr, Rgb colour);
// A thick tube along the current path: dark outline, then the colour inside; clears the path.
void tube(cairo_t* cr, double width, Rgb colour, double line);

// The tools at slot size: about 96 points, so that neighbouring slots stay apart.
inline constexpr int kToolIcon = 96;

// A drawing of width x height shrunk to the slot's height and centred across; draw gets the
// line width that comes out as iconLine points in the slot.
Canvas toolIcon(int width, int height, double iconLine,
                const std::function<void(cairo_t*, double line)>& draw);

}  // namespace cleaning
