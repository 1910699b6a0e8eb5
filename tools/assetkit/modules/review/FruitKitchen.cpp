/*
 * Lays out a still kitchen in a scene the caller owns the setup of, working from the back to the
 * front: window and snow, wall, cook, table front, then stand, slots, toolbar and basket. The
 * layout supplies what differs between steps, and the cook's clothes are fixed here.
 */
#include "modules/review/FruitKitchen.h"

#include <cstdint>

#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "modules/review/PreviewNodes.h"

namespace fruitKitchen {
using engine::Node;
using preview::place;
using preview::rig;
using preview::sprite;

namespace {
// The cook as the step scenes dress it from the stored choices (here cap 3 and apron 2).
void dressedCook(engine::Scene* scene) {
  Node* figure = rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 0);
  if (!figure) return;
  // The tags lead down from the figure one level at a time: 16, then 17, then 48. A missing node
  // or one that is not a sprite gives null, and the cap is left as the rig has it.
  if (auto* cap = dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 48}))) {
    cap->setTexture("cleaning/caps/3.png");
    cap->setPosition(392.94f, 0.69f);
    cap->setScale(0.95f);
  }
  if (auto* apron =
          dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 32}))) {
    apron->setTexture("cleaning/aprens/2.png");
    apron->setVisible(true);
  }
}
}  // namespace

Node* prop(Node* parent, const std::string& image, float x, float y, int z, int opacity) {
  Node* node = sprite(parent, image, x, y, 1, z);
  // Opacity must lie in 0 to 255, since the cast wraps: 256 would become 0.
  if (node) node->setOpacity(static_cast<uint8_t>(opacity));
  return node;
}

void build(engine::Scene* scene, const Layout& layout) {
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    // The snow is the window's child, so it is placed in the window's own coordinates, a third
    // across at the top edge.
    place(window, engine::ParticleSystem::create("Effects/snow.plist"), size.width / 3, size.height,
          1, 1);
  }
  sprite(scene, "cakeMix/bg-p-1.png", 320, 480);
  dressedCook(scene);
  sprite(scene, "cakeMix/bg-p-2.png", 320, 480);
  sprite(scene, layout.stand, 320, layout.standY);
  for (const Slot& slot : layout.slots) sprite(scene, slot.image, slot.x, slot.y, 1, 2);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "soundOff.png", layout.soundX, 60, 1, 4);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (52 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 3);
}

}  // namespace fruitKitchen
