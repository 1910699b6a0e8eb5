#pragma once

#include <cairo.h>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The caps and aprons the cook chooses from, drawn once in a design box and scaled both to
// the size the cook wears (two pixels a unit, in the cook's rig units) and to the board.
namespace wardrobe {

inline constexpr int kChoices = 6;
// Board items stay inside the board's 88-point slots.
inline constexpr int kBoardItem = 84;

// A cap is drawn in a 260 x 230 box; its band's lower edge runs along the bottom.
inline constexpr double kCapWidth = 260, kCapHeight = 230;
// An apron is drawn in a 190 x 280 box: bib at the top, ties at the waist, hem at the bottom.
inline constexpr double kApronWidth = 190, kApronHeight = 280;

// Choice n (1..6), outlines `line` units wide.
void cap(cairo_t* cr, int n, double line);
// The plain white chef's hat, its crown filled with air by the given fraction (0 = flat).
void chefHat(cairo_t* cr, double filled, double line);
void apron(cairo_t* cr, int n, double line);

// A drawing of the design box at `scale` pixels a unit, centred on a canvas of the given size,
// outlined `linePixels` wide.
using Design = void (*)(cairo_t*, int, double);
Canvas render(Design design, int n, double boxWidth, double boxHeight, int width, int height,
              double scale, double linePixels);

}  // namespace wardrobe
