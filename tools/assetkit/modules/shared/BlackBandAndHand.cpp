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

// A white cartoon glove pointing up and a little to the left: its fingertip is the top-left
// of the image, so the hand seems to tap what lies just above its centre.
Canvas hintHand() {
  Canvas canvas(110, 130);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, 55, 65);
  cairo_rotate(cr, -0.35);
  cairo_translate(cr, -55, -65);
  paint::softShadow(cr, 62, 118, 34, 8, 0.2);
  shape::roundedBox(cr, 44, 8, 22, 62, 11);
  paint::cartoon(cr, palette::kWhite);
  shape::smoothClosed(
      cr, {{40, 58}, {70, 52}, {92, 62}, {94, 92}, {80, 114}, {50, 116}, {32, 100}, {30, 76}});
  paint::cartoon(cr, palette::kWhite);
  for (double x : {68.0, 80.0}) {
    shape::roundedBox(cr, x, 56, 14, 30, 7);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
  }
  shape::roundedBox(cr, 24, 70, 26, 14, 7);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3.5});
  shape::roundedBox(cr, 38, 110, 50, 16, 6);
  paint::cartoon(cr, palette::kCherry);
  return canvas;
}

void writeSharedPieces(AssetOutput& output) {
  output.writePng("misc/black.png", blackBand());
  output.writePng("scenes/hand.png", hintHand());
}

const ModuleRegistration kRegistration("shared-pieces", writeSharedPieces);
}  // namespace
