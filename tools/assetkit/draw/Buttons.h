#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// The game's button look: a glossy candy disc or pill with a darker rim and a soft shadow;
// icons on it are white stickers with the dark outline.
namespace buttons {

void roundBase(cairo_t* cr, double cx, double cy, double radius, Rgb colour);
void pillBase(cairo_t* cr, double x, double y, double width, double height, Rgb colour);
// Fills the current path white with the outline, for icons on a button; clears the path.
void whiteIcon(cairo_t* cr, double outlineWidth = 4);

}  // namespace buttons
