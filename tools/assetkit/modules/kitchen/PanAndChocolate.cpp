/*
 * Writes the pan's still picture and the four frames of its melting chocolate, registered as one
 * module under the name "kitchen-pan".
 */
#include <string>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/Chocolate.h"
#include "modules/kitchen/KitchenArt.h"
#include "modules/kitchen/Pan.h"

namespace {
// 230 x 60 each: the chocolate melting, frame 0 chunks in a thin pool, frame 3 smooth.
Canvas melting(int frame) {
  Canvas canvas(230, 60);
  // Dividing by 3.0 keeps the fraction, so the frames get 0, 0.33, 0.67 and 1; an integer 3 would
  // leave frames 0 to 2 at 0.
  kitchen::meltedPool(canvas.cr(), 115, 30, 98, 24, frame / 3.0, 3);
  return canvas;
}

void writePanAndChocolate(AssetOutput& output) {
  output.writePng("scenes/mixing/fripan.png",
                  kitchen::picture(kitchen::kPanWidth, kitchen::kPanHeight, kitchen::pan));
  for (int frame = 0; frame < 4; ++frame)
    output.writePng("scenes/mixing/choclateBakingAnim/" + std::to_string(frame) + ".png",
                    melting(frame));
}

const ModuleRegistration kRegistration("kitchen-pan", writePanAndChocolate);
}  // namespace
