#include <cmath>

#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shared/RoundButton.h"

namespace {
// Save: an arrow down into a photo, on the 110-point grid of the toolbar's icons.
void drawSave(cairo_t* cr) {
  shape::roundedBox(cr, 28, 52, 54, 32, 6);
  buttons::whiteIcon(cr);
  cairo_move_to(cr, 36, 80);
  cairo_line_to(cr, 48, 66);
  cairo_line_to(cr, 58, 76);
  cairo_line_to(cr, 66, 70);
  cairo_line_to(cr, 76, 80);
  cairo_close_path(cr);
  paint::flat(cr, palette::kMint);
  cairo_move_to(cr, 47, 24);
  cairo_line_to(cr, 63, 24);
  cairo_line_to(cr, 63, 42);
  cairo_line_to(cr, 72, 42);
  cairo_line_to(cr, 55, 60);
  cairo_line_to(cr, 38, 42);
  cairo_line_to(cr, 47, 42);
  cairo_close_path(cr);
  buttons::whiteIcon(cr);
}

// Replay: an arrow going round.
void drawReplay(cairo_t* cr) {
  cairo_arc(cr, 55, 57, 20, -M_PI * 0.2, M_PI * 1.45);
  paint::outline(cr, 20);
  paint::outline(cr, 11, palette::kWhite);
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 22);
  cairo_line_to(cr, 84, 42);
  cairo_line_to(cr, 58, 50);
  cairo_close_path(cr);
  buttons::whiteIcon(cr);
}

// The photo scene's buttons beside the toolbar's home, the same size.
void writePhotoButtons(AssetOutput& output) {
  Canvas save = toolbar::roundButton(palette::kGrape);
  drawSave(save.cr());
  output.writePng("misc/save1.png", save);
  Canvas replay = toolbar::roundButton(palette::kTangerine);
  drawReplay(replay.cr());
  output.writePng("misc/replay.png", replay);
}

const ModuleRegistration kRegistration("snap-shot-buttons", writePhotoButtons);
}  // namespace
