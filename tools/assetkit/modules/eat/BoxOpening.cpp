#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/PartCanvas.h"
#include "modules/packing/GiftBox.h"

namespace {
constexpr int kFrames = 5;
// The flaps from shut to folded right out, the first step the smallest so the lid seems to
// pop before it swings open.
constexpr double kFlapAngles[kFrames] = {180, 150, 105, 55, 0};

// The packed box's front as it opens, cut like the packing step's own frames, so that it meets
// the packing step's inside at the point where the eating scene stands both. The inside is
// drawn in as well: the eating scene puts its own copy under the table, which would show
// through the window.
Canvas openingFrame(int frame) {
  Canvas canvas = parts::partCanvas(520, 450, 324, 278, giftBox::kScreenHeight);
  giftBox::inside(canvas.cr());
  giftBox::front(canvas.cr(), kFlapAngles[frame]);
  return canvas;
}

void writeBoxOpening(AssetOutput& output) {
  for (int frame = 0; frame < kFrames; ++frame)
    output.writePng("scenes/eat/box parts/anim/" + std::to_string(frame) + ".png",
                    openingFrame(frame));
}

const ModuleRegistration kRegistration("eat-box-opening", writeBoxOpening);
}  // namespace
