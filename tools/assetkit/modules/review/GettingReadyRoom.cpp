/*
 * Builds the still dressing room and hands back pointers into the cook's rig, which the preview
 * and animation scenes then use to change clothes, fade the dirt or add the pump. The room has to
 * be built first, because the dirt is looked up inside the figure it returns.
 */
#include "modules/review/GettingReadyRoom.h"

#include <cstdint>
#include <string>

#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "modules/review/PreviewNodes.h"

namespace gettingReady {
using engine::Node;
using preview::place;
using preview::rig;
using preview::sprite;

Cook buildRoom(engine::Scene* scene) {
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    place(window, engine::ParticleSystem::create("Effects/snow.plist"), size.width / 3, size.height,
          1, 1);
  }
  sprite(scene, "cleaning/bg-1.png", 320, 480);
  if (Node* buddy = rig(scene, "Skeleton.csb", "nickAnim", 530, 380, 0.25f, 0))
    buddy->setAnchorPoint({0, 0});
  sprite(scene, "cleaning/btn-grid.png", 72, 511);
  const float slots[][2] = {{66, 710}, {66, 608}, {60, 476}};
  // Picture i goes with row i of the table, so button 1 lands at (66, 608).
  for (int i = 0; i < 3; ++i)
    sprite(scene, "cleaning/buttons/" + std::to_string(i) + ".png", slots[i][0], slots[i][1], 1, 2);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "cleaning/buttons/3.png", 64, 364, 1, 4);
  sprite(scene, "cleaning/buttons/4.png", 62, 258, 1, 4);
  sprite(scene, "soundOff.png", 76, 140, 1, 4);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (52 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 3);
  Node* figure = rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 1);
  // Without the rig the result holds three null pointers, and with it the cap or apron can still
  // be null, so callers test each one before use.
  if (!figure) return {};
  return {figure, dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 48})),
          dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 32}))};
}

void showDirt(Node* figure, int opacity) {
  for (Node* dirt : {engine::findNodeByNamePath(figure, {"mainBodyBone", "headBone", "dirt1"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "headBone", "dirt2"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "dirt3"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "dirt4"})}) {
    // A spot the rig lacks is skipped and the others are still shown.
    if (!dirt) continue;
    dirt->setVisible(true);
    // Values run from 0 to 255; the shower scene's 130 is about half.
    dirt->setOpacity(static_cast<uint8_t>(opacity));
  }
}

engine::Sprite* pumpMachine(engine::Scene* scene, int frame) {
  auto* pump = dynamic_cast<engine::Sprite*>(
      sprite(scene, "cleaning/pump/" + std::to_string(frame) + ".png", 471, 658));
  // The anchor is the middle of the bottom edge, so the base stays at (471, 658) when the pumping
  // animation squashes the sprite.
  if (pump) pump->setAnchorPoint({0.5f, 0});
  return pump;
}

}  // namespace gettingReady
