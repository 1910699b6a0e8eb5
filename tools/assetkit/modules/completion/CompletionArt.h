#pragma once

#include <string>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// Pictures of the rewards shown when a step is done: the level-up popup and the three
// completion books.
namespace completion {

// A banner with folded ends and the text as a sticker.
Canvas ribbon(int width, int height, Rgb colour, const std::string& text);
// A fat gold star with a shine.
Canvas bigStar(int size);
// 280 x 280: the level-up medal, a chef's hat on a gold disc.
Canvas medal();
// 560 x 720: a framed board; the steps show their own picture in its place.
Canvas board();
// The same board without the cupcake, for a step that paints its own picture on it.
Canvas emptyBoard();
// 540 x 700: a recipe card with a pin and ruled lines.
Canvas recipeCard();
// 560 x 680: a party card with bunting along the top.
Canvas partyCard();
// 120 x 170: a balloon with its string.
Canvas balloon(Rgb colour);
// 80 x 260: a wooden spoon; 90 x 260: a whisk. Both upright.
Canvas spoon();
Canvas whisk();

}  // namespace completion
