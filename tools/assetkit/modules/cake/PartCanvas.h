#pragma once

#include "draw/Canvas.h"

// Pictures that the scenes stack as children of one sprite (the cake's parts on the cake, the
// box's parts on the table) are drawn as one drawing in the parent's picture space (x right,
// y down from its top-left corner) and cut out where the scene places each one, so the parts
// meet wherever the parent stands.
namespace parts {

// A canvas of the given size whose drawing space is the parent's picture space, for a child
// whose centre the scene puts at (x, y) in the parent's node space (y up).
Canvas partCanvas(int width, int height, double x, double y, double parentHeight);

}  // namespace parts
