/*
 * Renders the boy's pictures and writes them with the skeleton file that shows them. Picture names
 * pass through the same function as in the rig, so a name changed here must change there too.
 */
#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/characters/BuddyParts.h"
#include "modules/characters/BuddyRig.h"
#include "modules/characters/FaceParts.h"
#include "modules/characters/LimbParts.h"

namespace {
constexpr Rgb kIris = Rgb::hex(0x7b4a2d);

void writeBuddy(AssetOutput& output) {
  // "head" is written to "Armatures/Skeleton/head.png"; the rig stores it without "Armatures/".
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + buddy::picture(name), canvas);
  };
  png("head", buddy::head());
  png("partyHat", buddy::partyHat());
  png("shirt", buddy::shirt());
  png("neck", buddy::neck());
  png("shoulder", buddy::shoulder());
  png("legs", buddy::legs());
  png("eyeWhite", face::eyeWhite(120, 140));
  png("pupil", face::pupil(66, 76, kIris));
  // Larger than the eye white by 8 each way, so a blink covers it.
  png("eyeClosed", face::closedEye(128, 148, buddy::kSkin));
  // All four mouths share one size because the animations swap them on a single sprite.
  png("mouthSmile", face::mouth(face::Mouth::smile, 140, 84));
  png("mouthGrin", face::mouth(face::Mouth::grin, 140, 84));
  png("mouthOpen", face::mouth(face::Mouth::open, 140, 84));
  png("mouthChew", face::mouth(face::Mouth::chew, 140, 84));
  png("arm", limb::shortSleeveArm(120, 330, buddy::kShirt, palette::kWhite, buddy::kSkin));
  png("hand", limb::openHand(110, 120, buddy::kSkin));
  output.writeData("Armatures/Skeleton.csb", sceneFileText(buddy::rigTree(), buddy::rigTimeline()));
}

const ModuleRegistration kRegistration("characters-buddy", writeBuddy);
}  // namespace
