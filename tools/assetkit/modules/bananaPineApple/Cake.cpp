#include "draw/Canvas.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeParts.h"
#include "modules/completion/CompletionArt.h"

namespace {

// The completion board's picture: the cake that stands on the table, topped as the step
// topped it, so the book shows the same cake the child made.
Canvas board() {
  constexpr double kScale = 1.75;
  const Canvas cake = cake::toppedBody();
  Canvas canvas = completion::emptyBoard();
  canvas.paintCanvas(cake, 280 - cake.width() * kScale / 2, 360 - cake.height() * kScale / 2,
                     kScale);
  return canvas;
}

// The cake's own parts on the table are the cake module's, which every later scene stacks.
void writeCake(AssetOutput& output) {
  output.writePng("scenes/bananaPineApple/board/bg.png", board());
}

const ModuleRegistration kRegistration("bananaPineApple-cake", writeCake);
}  // namespace
