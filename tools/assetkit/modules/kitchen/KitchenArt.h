#pragma once

#include <cairo.h>

#include <functional>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// What the three kitchen steps' pictures share: the kitchen's measures in design points and
// the way one drawing serves both as a tool's slot picture and at its working size.
namespace kitchen {

// The table's back edge (its horizon) and its front edge, in design y, the same in every
// kitchen step so that a prop drawn for one stands on the table of another.
inline constexpr double kTableBack = 360;
inline constexpr double kTableFront = 96;

// Tool slot pictures: about 100 points, so neighbouring slots stay apart.
inline constexpr int kSlot = 100;

inline constexpr Rgb kWood = Rgb::hex(0xd9965b);
inline constexpr Rgb kMilkChocolate = Rgb::hex(0x8a4f2a);
inline constexpr Rgb kDarkChocolate = Rgb::hex(0x5c3220);
inline constexpr Rgb kBatter = Rgb::hex(0xf7ad45);
inline constexpr Rgb kWater = Rgb::hex(0x7fd3f7);
inline constexpr Rgb kSteel = Rgb::hex(0xb8c4cf);

// A drawing made at its working size, with the outline width to use.
using Drawing = std::function<void(cairo_t*, double line)>;

// The drawing on a canvas of its working size, outlined 4 points wide.
Canvas picture(int width, int height, const Drawing& draw);
// The same drawing fitted into a slot picture, its outline kept 3 points wide after scaling;
// long thin tools are turned (degrees, clockwise) to fill the slot, and a drawing that fills
// the slot's height only in part may be dropped (points) to stand on the shelf under it.
Canvas slotPicture(int width, int height, const Drawing& draw, double turn = 0, double drop = 0);
// The same fitting into a square of any size, for board items.
Canvas fitted(int size, int width, int height, const Drawing& draw, double turn = 0,
              double drop = 0);

// The drawing (of its own size) turned about its centre, clockwise in degrees, on a canvas
// of the given size: a tool tipped over what it pours into.
Canvas tipped(int width, int height, int drawingWidth, int drawingHeight, double turn,
              const Drawing& draw);

// A wall shelf for tool slots: a plank whose top is at y, and the upright it hangs on.
void shelfPlank(cairo_t* cr, double x, double y, double width);
void shelfUpright(cairo_t* cr, double x, double top, double height);

// A gold twinkle, on pictures that say something came out well.
void twinkle(cairo_t* cr, double x, double y);

void fill(cairo_t* cr, Rgb colour);
// A stroke along the current path in one colour, round ends; clears the path.
void stroke(cairo_t* cr, double width, Rgb colour);

}  // namespace kitchen
