#include "draw/Canvas.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeShape.h"
#include "modules/steps/ToolbarPieces.h"

namespace {
constexpr int kIcon = 60;

Canvas standIcon() {
  Canvas icon(kIcon, kIcon);
  cake::stand(icon.cr(), 1, 30, 26, 54, 28, 7, 2.5);
  return icon;
}

Canvas tierIcon(int lower, int upper) {
  Canvas icon(kIcon, kIcon);
  cake::miniCake(icon.cr(), 30, 54, 56, lower, upper, 2.5);
  return icon;
}

Canvas candleIcon() {
  Canvas icon(kIcon, kIcon);
  cake::candle(icon.cr(), 1, 30, 48, 16, 2.5);
  cake::flame(icon.cr(), 30, 12, 10, 2);
  return icon;
}

// The four list buttons show the part each list changes, on the two racks that stand behind
// them at (76, 556) and (74, 264): their buttons lie about 122 above and 40 below each rack,
// 8 left and 14 right of it above, 4 left below; one picture serves both racks, so each plate
// stands between its two buttons.
void writeDecoToolbar(AssetOutput& output) {
  output.writePng("scenes/cakeDeco/buttons/0.png", toolbar::disc(palette::kSky, standIcon()));
  output.writePng("scenes/cakeDeco/buttons/1.png", toolbar::disc(palette::kMint, tierIcon(1, 0)));
  output.writePng("scenes/cakeDeco/buttons/2.png", toolbar::disc(palette::kGrape, tierIcon(0, 1)));
  output.writePng("scenes/cakeDeco/buttons/3.png", toolbar::disc(palette::kSunshine, candleIcon()));
  output.writePng("scenes/cakeDeco/stand 2.png", toolbar::rack(300, {{3, 122}, {-4, -40}}));
}

const ModuleRegistration kRegistration("cakeDeco-toolbar", writeDecoToolbar);
}  // namespace
