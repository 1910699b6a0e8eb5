#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/kitchen/Chocolate.h"
#include "modules/kitchen/KitchenArt.h"
#include "modules/kitchen/Pan.h"

namespace {
// The recipe card of the chocolate step's completion book: the pan full of smooth melted
// chocolate, large, on the card (540 x 700).
Canvas meltedChocolateCard() {
  Canvas canvas = completion::recipeCard();
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 270 - kitchen::kPanWidth * 0.75, 300);
  cairo_scale(cr, 1.5, 1.5);
  kitchen::pan(cr, 4);
  kitchen::meltedPool(cr, 124, 62, 98, 24, 1, 3);
  cairo_restore(cr);
  for (double x : {110.0, 430.0}) kitchen::twinkle(cr, x, 230);
  return canvas;
}

void writeMeltedChocolateCard(AssetOutput& output) {
  output.writePng("scenes/mixing/board/bg.png", meltedChocolateCard());
}

const ModuleRegistration kRegistration("mixing-card", writeMeltedChocolateCard);
}  // namespace
