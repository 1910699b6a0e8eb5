#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/panels/PanelArt.h"

namespace {
// The pieces the house-ad panel and both exit dialogs share.
void writeSharedPictures(AssetOutput& output) {
  output.writePng("Armatures/panels/shade.png", panels::shade());
  output.writePng("Armatures/panels/cross.png", panels::closeCross());
}

const ModuleRegistration kRegistration("panel-pictures", writeSharedPictures);
}  // namespace
