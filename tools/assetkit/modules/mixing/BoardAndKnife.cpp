#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/CuttingTools.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
using kitchen::kBoardHeight;
using kitchen::kBoardWidth;
using kitchen::kKnifeHeight;
using kitchen::kKnifeWidth;

// The board lies at (356, 168), its top face under the bar; the knife, anchored at its
// top-left corner at (258, 264), lies with its blade along the bar and rocks on its tip.
void writeBoardAndKnife(AssetOutput& output) {
  output.writePng("scenes/mixing/buttons/0.png", kitchen::boardSlot());
  output.writePng("scenes/mixing/cutting-borad.png",
                  kitchen::picture(kBoardWidth, kBoardHeight, kitchen::cuttingBoard));
  output.writePng("scenes/mixing/buttons/2.png", kitchen::knifeSlot());
  output.writePng("scenes/mixing/knife.png",
                  kitchen::picture(kKnifeWidth, kKnifeHeight, kitchen::knife));
}

const ModuleRegistration kRegistration("mixing-board-knife", writeBoardAndKnife);
}  // namespace
