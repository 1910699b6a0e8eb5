#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/CuttingTools.h"

namespace {
// Both fruit steps start with the chocolate step's board and knife in their slots (tools 0
// and 2), and swap in that step's own slot pictures after use, so the pictures are the same.
void writeBoardAndKnifeSlots(AssetOutput& output) {
  for (const std::string step : {"strawberry", "bananaPineApple"}) {
    output.writePng("scenes/" + step + "/buttons/0.png", kitchen::boardSlot());
    output.writePng("scenes/" + step + "/buttons/2.png", kitchen::knifeSlot());
  }
}

const ModuleRegistration kRegistration("fruit-board-knife", writeBoardAndKnifeSlots);
}  // namespace
