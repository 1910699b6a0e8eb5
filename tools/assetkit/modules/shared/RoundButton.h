#pragma once

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The toolbar's round button, on which each one draws its icon laid out on a 110-point grid: the
// canvas comes back scaled so that the grid fills the button's smaller image.
namespace toolbar {

Canvas roundButton(Rgb colour);

}  // namespace toolbar
