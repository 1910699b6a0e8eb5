/*
 * Lays out a still kitchen scene and returns the cook's node, or null when his rig gives none. The
 * pieces are added from back to front: the window with its snow, the kitchen's back, the cook,
 * then the picture that covers his lower part. Tools, toolbar and basket get higher z values so
 * that they stay in front.
 */
#include "modules/review/KitchenStage.h"

#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "modules/review/PreviewNodes.h"

namespace kitchenStage {
using engine::Node;
using preview::place;
using preview::rig;
using preview::sprite;

namespace {
// As the step scenes dress the cook from the stored choices.
void dress(Node* cook, int cap, int apron) {
  // The cast gives null when the node found is not a sprite, so each slot is checked before use.
  auto* capSlot = dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(cook, {16, 17, 48}));
  auto* apronSlot = dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(cook, {16, 17, 32}));
  // A choice of 0 leaves the slot as the rig has it; 2 loads cleaning/caps/2.png.
  if (capSlot && cap > 0) {
    capSlot->setTexture("cleaning/caps/" + std::to_string(cap) + ".png");
    capSlot->setPosition({392.94f, 0.69f});
    capSlot->setScale(0.95f);
    capSlot->setVisible(true);
  }
  if (apronSlot && apron > 0) {
    apronSlot->setTexture("cleaning/aprens/" + std::to_string(apron) + ".png");
    apronSlot->setVisible(true);
  }
}
}  // namespace

Node* build(engine::Scene* scene, const Layout& layout) {
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    emit(window, "Effects/snow.plist", size.width / 3, size.height, 1);
  }
  sprite(scene, "cakeMix/bg-p-1.png", 320, 480);
  Node* cook = rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 0);
  if (cook) dress(cook, layout.cap, layout.apron);
  sprite(scene, "cakeMix/bg-p-2.png", 320, 480);
  sprite(scene, layout.stand, layout.standX, layout.standY);
  // Slots past the end of shown count as visible, so an empty list draws them all. With five slots
  // and shown {true, false}, only slot 1 is left out.
  for (std::size_t i = 0; i < layout.slots.size(); ++i)
    if (i >= layout.shown.size() || layout.shown[i])
      sprite(scene, layout.slotFolder + std::to_string(i) + ".png", layout.slots[i][0],
             layout.slots[i][1], 1, 2);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "soundOff.png", layout.soundX, layout.soundY, 1, 4);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (52 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 3);
  return cook;
}

void emit(Node* node, const std::string& plist, float x, float y, int z) {
  // place does not check its parent, so a null node has to stop here.
  if (node) place(node, engine::ParticleSystem::create(plist), x, y, 1, z);
}

}  // namespace kitchenStage
