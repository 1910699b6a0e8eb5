#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cakeMix/HandMixer.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The batter step's hand mixer, at seven tenths of its size (140 x 196): at (276, 306) the
// beaters' tips end 3 points above the cream's lower edge, so the cream, drawn over the
// mixer, hides them as if they were in it; at (512, 304) it hangs beside the bowl. Its slot
// picture is the batter step's, which the scene also shows after use.
constexpr double kScale = 0.7;

void smallMixer(cairo_t* cr, double line) {
  cairo_scale(cr, kScale, kScale);
  cakeMix::handMixer(cr, line / kScale);
}

void writeBlender(AssetOutput& output) {
  output.writePng(
      "scenes/strawberry/blender-machine-1.png",
      kitchen::picture(cakeMix::kMixerWidth * kScale, cakeMix::kMixerHeight * kScale, smallMixer));
  output.writePng(
      "scenes/strawberry/buttons/4.png",
      kitchen::slotPicture(cakeMix::kMixerWidth, cakeMix::kMixerHeight, cakeMix::handMixer));
}

const ModuleRegistration kRegistration("strawberry-blender", writeBlender);
}  // namespace
