/*
 * Writes the cook's PNG parts and the scene file that puts them together, as one module known to
 * the registry. The names given to png must match those CookTree.cpp asks for; both sides turn a
 * name into a path with cook::picture.
 */
#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/characters/CookParts.h"
#include "modules/characters/CookRig.h"
#include "modules/characters/FaceParts.h"
#include "modules/characters/LimbParts.h"

namespace {
constexpr Rgb kIris = Rgb::hex(0x2f7fd8);

void writeCook(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + cook::picture(name), canvas);
  };
  png("head", cook::head());
  png("nose", cook::nose());
  png("moustache", cook::moustache());
  png("jacket", cook::jacket());
  png("shoulder", cook::shoulder());
  png("trousers", cook::trousers());
  png("pipingBag", cook::pipingBag());
  png("eyeWhite", face::eyeWhite(130, 150));
  png("pupil", face::pupil(76, 86, kIris));
  // Ten larger each way than the eye white, so the lid covers the white's rim when the rig puts
  // both at the same spot.
  png("eyeClosed", face::closedEye(140, 160, cook::kSkin));
  png("mouthSmile", face::mouth(face::Mouth::smile, 150, 90));
  png("mouthGrin", face::mouth(face::Mouth::grin, 150, 90));
  png("mouthTalk", face::mouth(face::Mouth::talk, 150, 90));
  png("mouthOpen", face::mouth(face::Mouth::open, 150, 90));
  png("dirtFace", face::smudge(110, 90, 1));
  png("dirtChin", face::smudge(90, 70, 2));
  png("dirtJacket", face::smudge(120, 100, 3));
  png("dirtHem", face::smudge(110, 90, 4));
  png("neck", cook::neck());
  // The height and elbow values come from CookRig.h because the rig works out the arm's pivots
  // from them; a number changed only here would move the sleeve off its joint.
  png("sleeve", limb::upperSleeve(150, cook::kSleeveHeight, cook::kSleeveElbowY, cook::kElbowRadius,
                                  cook::kJacket));
  png("forearm", limb::forearmSleeve(cook::kForearmWidth, cook::kForearmHeight, cook::kElbowRadius,
                                     cook::kJacket, cook::kPiping));
  png("handOpen", limb::spreadHand(130, 140, cook::kSkin));
  png("fist", limb::fist(120, 110, cook::kSkin));
  output.writeData("Armatures/Skeleton1.csb", sceneFileText(cook::rigTree(), cook::rigTimeline()));
}

// Constructed during static initialisation, which is how writeCook reaches the registry; nothing
// in this file calls it directly.
const ModuleRegistration kRegistration("characters-cook", writeCook);
}  // namespace
