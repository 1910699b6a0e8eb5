#include <cmath>
#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The banana on the board, 220 x 110 at (360, 192), lying along the knife's blade; after the
// first cut it shows the same banana in rounds, cut through to the pale inside.
constexpr int kWidth = 220, kHeight = 110;

Canvas banana(bool cut) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 110, 96, 96, 8);
  fruit::banana(cr, 110, 52, 190);
  if (cut) {
    for (double x : {58.0, 92.0, 128.0, 162.0}) {
      const double dip = 22 * (1 - std::pow((x - 110) / 95, 2));
      shape::ellipse(cr, x, 52 + dip, 7, 18);
      paint::cartoon(cr, fruit::kBananaFlesh, {.outlineWidth = 2.5, .gloss = false});
    }
  }
  return canvas;
}

// Rounds of banana in a little heap, high in the picture so that at y 142 the heap lies on
// the board's top and not over its front edge.
Canvas slices(double lean) {
  Canvas canvas(100, 70);
  paint::softShadow(canvas.cr(), 50, 49, 40, 6);
  fruit::bananaSlice(canvas.cr(), 30 - lean, 33, 44);
  fruit::bananaSlice(canvas.cr(), 70 + lean, 35, 44);
  fruit::bananaSlice(canvas.cr(), 50, 17, 44);
  return canvas;
}

Canvas icon() {
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, 48, 50);
  cairo_rotate(cr, -0.55);
  fruit::banana(cr, 0, 0, 100);
  return canvas;
}

void writeBanana(AssetOutput& output) {
  const std::string folder = "scenes/bananaPineApple/banana/";
  output.writePng(folder + "1.png", banana(false));
  output.writePng(folder + "2.png", banana(true));
  output.writePng(folder + "slice-1.png", slices(0));
  output.writePng(folder + "slice-2.png", slices(6));
  output.writePng("scenes/bananaPineApple/buttons/1.png", icon());
}

const ModuleRegistration kRegistration("bananaPineApple-banana", writeBanana);
}  // namespace
