#pragma once

#include <cairo.h>

#include "draw/Canvas.h"

// The knife and the cutting board, drawn in their own boxes (image coordinates, y down) so
// that every step that cuts something uses the same two tools. The outline width is the
// drawing's main line; details use fractions of it.
namespace kitchen {

// A kitchen knife with its tip at the left, curving up, the edge along the bottom and the red
// handle at the right end. It chops by turning about its top-left corner, so the tip stays on
// the board and the handle rocks up and down, the blade over what lies under the knife's left
// half.
inline constexpr int kKnifeWidth = 240, kKnifeHeight = 70;
void knife(cairo_t* cr, double line);

// A wooden board seen from the front and above, its handle with a hole at the right end;
// the top face, where food lies, is the box's upper 130 points.
inline constexpr int kBoardWidth = 340, kBoardHeight = 170;
void cuttingBoard(cairo_t* cr, double line);

// The two tools as they wait in a tool slot, the same in every step that cuts.
Canvas knifeSlot();
Canvas boardSlot();

}  // namespace kitchen
