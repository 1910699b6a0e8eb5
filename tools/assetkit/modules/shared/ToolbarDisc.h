#pragma once

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The toolbar's disc, on which each button draws its icon laid out on a 110-point grid: the
// canvas comes back scaled so that the grid fills the button's smaller image.
namespace toolbar {

Canvas disc(Rgb colour);

}  // namespace toolbar
