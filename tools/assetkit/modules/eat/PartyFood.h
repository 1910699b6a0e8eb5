#pragma once

#include <cairo.h>

#include "draw/Shapes.h"

// The party's food, each piece drawn in its own box (y down) standing on the box's bottom
// edge, so it sits on the table where the eating scene puts it and fits a slot when scaled.
namespace food {

inline constexpr int kDishes = 6;

struct Box {
  double width, height;
};

// The guest's mouth in design points (y up), where the child's figure has it at the party's
// place for him, (450, 250) at scale 0.3.
inline constexpr shape::Point kGuestMouth{495, 550};

// The six side dishes, in the order the eating scene sets them: cupcakes on a stand, a tub of
// popcorn, an ice-cream sundae, a glass of orange juice, doughnuts, a plate of fruit.
Box dishBox(int k);
void dish(cairo_t* cr, int k, double line);

// One cupcake, in a 76 x 76 box; its top, the first bite, at (38, 32).
void cupcake(cairo_t* cr, int, double line);
// A slice of the party cake on a little plate, in a 100 x 84 box; its front corner, the first
// bite, at (22, 30).
void cakeSlice(cairo_t* cr, int, double line);
// A spoon pointing left, full of ice cream (1) or licked clean (0), in a 140 x 120 box; the
// bowl's middle at (32, 98).
void spoon(cairo_t* cr, int full, double line);
// The serving trolley that brings the cake's box, in a 100 x 96 box.
void trolley(cairo_t* cr, int, double line);

}  // namespace food
