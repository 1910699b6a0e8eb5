#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/bake/Moulds.h"
#include "modules/completion/CompletionArt.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The completion board of the baking step: the baked cake, large, turned out on a plate, so
// that it is the player's cake whichever mould they chose, on the frame of the completion
// book's board (560 x 720).
Canvas bakedCakeBoard() {
  Canvas canvas = completion::emptyBoard();
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 280 - bake::kMouldWidth * 0.8, 240);
  cairo_scale(cr, 1.6, 1.6);
  bake::turnedOutCake(cr, 4);
  cairo_restore(cr);
  for (double x : {120.0, 440.0}) kitchen::twinkle(cr, x, 230);
  return canvas;
}

void writeBakedCakeBoard(AssetOutput& output) {
  output.writePng("scenes/bake/board/bg.png", bakedCakeBoard());
}

const ModuleRegistration kRegistration("bake-board", writeBakedCakeBoard);
}  // namespace
