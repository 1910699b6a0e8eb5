#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// Scenes stretch it by (9.8, 10) over the band above the design area, so 66 x 96 covers
// the full 640-point width.
Canvas blackBand() {
  Canvas canvas(66, 96);
  cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
  cairo_paint(canvas.cr());
  return canvas;
}

// A white cartoon glove reaching down from above: its fingertip is near the middle of the
// bottom edge, a little to the right, so the hand points at what lies just below it.
Canvas hintHand() {
  Canvas canvas(110, 130);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 68, 125, 16, 4, 0.2);
  cairo_translate(cr, 55, 65);
  cairo_rotate(cr, -0.2);
  cairo_translate(cr, -55, -65);
  shape::roundedBox(cr, 44, 60, 22, 62, 11);
  paint::cartoon(cr, palette::kWhite);
  shape::smoothClosed(
      cr, {{40, 72}, {70, 78}, {92, 68}, {94, 38}, {80, 16}, {50, 14}, {32, 30}, {30, 54}});
  paint::cartoon(cr, palette::kWhite);
  for (double x : {68.0, 80.0}) {
    shape::roundedBox(cr, x, 44, 14, 30, 7);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
  }
  shape::roundedBox(cr, 24, 46, 26, 14, 7);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
  shape::roundedBox(cr, 38, 4, 50, 16, 6);
  paint::cartoon(cr, palette::kCherry);
  return canvas;
}

void writeSharedPieces(AssetOutput& output) {
  output.writePng("misc/black.png", blackBand());
  output.writePng("scenes/hand.png", hintHand());
}

const ModuleRegistration kRegistration("shared-pieces", writeSharedPieces);
}  // namespace
