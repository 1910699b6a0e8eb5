#pragma once

#include <initializer_list>

#include "draw/Canvas.h"
#include "draw/Rgb.h"
#include "draw/Shapes.h"

// The pieces the step scenes' toolbars are built of, where a step makes its own.
namespace toolbar {

// A wooden rack standing behind toolbar buttons, with a round plate behind each: the plates'
// centres lie the given distances right of and above (positive) or below the rack's centre.
Canvas rack(int height, std::initializer_list<shape::Point> plates);
// A list button: a candy disc as the toolbar's, with a 60 x 60 icon on it.
Canvas disc(Rgb colour, const Canvas& icon);

}  // namespace toolbar
