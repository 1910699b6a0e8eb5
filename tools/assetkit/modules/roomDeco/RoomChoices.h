#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// The four kinds of party decoration, each drawn in its own design box (y down) so that the
// same drawing makes the applied picture and, scaled, the board item. Choice n is 1..6;
// a table cover 0 is the plain cloth the table wears before any choice.
namespace room {

// The pattern every decoration of choice n shares (hearts, stripes, dots, leaves, clouds,
// zigzags), one repeat to a cell, filled in one colour over a width x height area.
void motifTiles(cairo_t* cr, int n, double width, double height, double cell, Rgb colour);

// The wall, 640 x 628: a quiet pattern in the choice's hue, open where the window is.
void wall(cairo_t* cr, int n, double line);
// A swatch of the wall's pattern in a round-cornered frame, in a 140 x 140 box.
void wallSwatch(cairo_t* cr, int n, double line);
// A paint roller dipped in wall n's colour and pattern, in a 140 x 140 box: the wall list's
// button.
void paintRoller(cairo_t* cr, int n, double line);

// The table with its cover, 640 x 552: the top from y 4 to y 306, the cloth hanging below to
// its hem at y 364, the legs to the bottom.
inline constexpr double kTableWidth = 640, kTableHeight = 552;
void table(cairo_t* cr, int n, double line);
// The same table with its cover's pattern in larger repeats, so that it shows on the board.
void tableItem(cairo_t* cr, int n, double line);

// Three balloons on strings gathered at the bottom middle, in a 200 x 420 box.
inline constexpr double kBalloonsWidth = 200, kBalloonsHeight = 420;
void balloons(cairo_t* cr, int n, double line);

// A garland of flags on a sagging string between two pins, in a 510 x 116 box, and a short
// piece of the same garland (three flags) for the board, in a 160 x 116 box.
inline constexpr double kGarlandWidth = 510, kGarlandHeight = 116, kGarlandPieceWidth = 160;
void garland(cairo_t* cr, int n, double line);
void garlandPiece(cairo_t* cr, int n, double line);

}  // namespace room
