#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/CuttingTools.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// Both fruit steps start with the chocolate step's board and knife in their slots (tools 0
// and 2), and swap in that step's own slot pictures after use, so the pictures are the same.
void writeBoardAndKnifeSlots(AssetOutput& output) {
  for (const std::string step : {"strawberry", "bananaPineApple"}) {
    output.writePng(
        "scenes/" + step + "/buttons/0.png",
        kitchen::slotPicture(kitchen::kBoardWidth, kitchen::kBoardHeight, kitchen::cuttingBoard));
    output.writePng(
        "scenes/" + step + "/buttons/2.png",
        kitchen::slotPicture(kitchen::kKnifeWidth, kitchen::kKnifeHeight, kitchen::knife, -40));
  }
}

const ModuleRegistration kRegistration("fruit-board-knife", writeBoardAndKnifeSlots);
}  // namespace
