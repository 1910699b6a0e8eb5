#pragma once

#include "draw/Canvas.h"

// The separate pictures of the step map, which its timelines move or the player touches.
namespace mapPiece {

// 104 x 104: a candy disc with the stop's number, raised; pressed, it sits lower and darker.
Canvas stopButton(int number, bool pressed);
// 150 x 150: the soft halo that pulses behind every stop button.
Canvas halo();
// A tree standing on the middle of its picture's bottom edge (it sways about that point).
Canvas tree(bool pine);
Canvas cloud();
// 360 x 200: the soft shadow a passing cloud throws on the meadow.
Canvas shade();
// 120 x 120: the windmill's four sails around their hub.
Canvas windmillSails();
// 170 x 170: the sun's rays, turned slowly behind its face (90 x 90).
Canvas sunRays();
Canvas sunFace();

}  // namespace mapPiece
