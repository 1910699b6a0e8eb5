#pragma once

#include <vector>

#include "draw/Canvas.h"
#include "draw/Shapes.h"

// The board the party scenes' buttons and side orders rest on: a tall ribbon of cloth with a
// round plate under each given centre (image coordinates of the board).
namespace party {

Canvas plateBoard(int width, int height, const std::vector<shape::Point>& plates);

}  // namespace party
