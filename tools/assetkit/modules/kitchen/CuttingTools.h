#pragma once

#include <cairo.h>

// The knife and the cutting board, drawn in their own boxes (image coordinates, y down) so
// that every step that cuts something uses the same two tools. The outline width is the
// drawing's main line; details use fractions of it.
namespace kitchen {

// A kitchen knife lying to the right: red handle at the left end, the edge along the bottom
// with the tip curving up at the right. It chops by turning about its top-left corner.
inline constexpr int kKnifeWidth = 240, kKnifeHeight = 70;
void knife(cairo_t* cr, double line);

// A wooden board seen from the front and above, its handle with a hole at the right end;
// the top face, where food lies, is the box's upper 130 points.
inline constexpr int kBoardWidth = 340, kBoardHeight = 170;
void cuttingBoard(cairo_t* cr, double line);

}  // namespace kitchen
