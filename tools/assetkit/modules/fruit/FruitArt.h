#pragma once

#include <cairo.h>

#include <vector>

#include "draw/Canvas.h"
#include "draw/Rgb.h"
#include "draw/Shapes.h"

// The fruit, bowls and cream of the two fruit steps, drawn once so that a strawberry on the
// board, in the bowl and on the cake is the same strawberry. Each function draws around a
// centre in canvas coordinates; `size` is the drawing's height unless said otherwise.
namespace fruit {

inline constexpr Rgb kBerry = palette::kCherry;
inline constexpr Rgb kBanana = Rgb::hex(0xffe14d);
inline constexpr Rgb kBananaFlesh = Rgb::hex(0xfff2b0);
inline constexpr Rgb kPineapple = Rgb::hex(0xffc629);
inline constexpr Rgb kPineappleRind = Rgb::hex(0xe0921f);
inline constexpr Rgb kWhippedCream = Rgb::hex(0xfffaf0);
inline constexpr Rgb kStrawberryCream = Rgb::hex(0xffa3c4);
// The tools at slot size, like the getting-ready step's.
inline constexpr int kToolIcon = 96;

// A whole strawberry, tip down, with seeds and its green cap; `turn` in degrees.
void strawberry(cairo_t* cr, double cx, double cy, double size, double turn = 0);
// Half a strawberry showing its cut face: the pale heart inside the red flesh.
void strawberryHalf(cairo_t* cr, double cx, double cy, double size, double turn = 0);
// A ripe banana lying on its back, tips up; `size` is its length.
void banana(cairo_t* cr, double cx, double cy, double size);
// A round banana slice seen from above at a slant; `size` is its width.
void bananaSlice(cairo_t* cr, double cx, double cy, double size);
// A pineapple standing on its base, crown up; `size` is the height with the crown.
void pineapple(cairo_t* cr, double cx, double cy, double size, bool withCrown = true);
// A wedge of pineapple ring, rind at the bottom; `size` is its width.
void pineappleChunk(cairo_t* cr, double cx, double cy, double size, double turn = 0);

struct Bowl {
  double cx = 0, rimY = 0;  // centre of the rim's ellipse
  double rx = 100, depth = 80;
  Rgb colour = palette::kSky;
};
// The rim's ellipse is rx wide and 0.22 rx high: what lies in the bowl fits inside it.
double rimRadiusY(const Bowl& bowl);
// A round bowl on a foot, with dots round its belly and a contact shadow.
void bowl(cairo_t* cr, const Bowl& bowl);
// A heap inside the bowl: the path's lower edge follows the rim's front, the top rises by
// `height`. The path is left for painting.
void heapInside(cairo_t* cr, const Bowl& bowl, double height, int lobes, double phase);
// Soft cream in the bowl: a piped swirl in the colour, glossy, with its piped edge.
void cream(cairo_t* cr, const Bowl& bowl, double height, Rgb colour);

// The kitchen's wall shelves (640 x 600) for a picture whose centre is at design y
// `centreY`: one plank for each point, its top at the point's design y, in the left column
// for points left of the middle.
Canvas toolShelves(double centreY, const std::vector<shape::Point>& planks);

}  // namespace fruit
