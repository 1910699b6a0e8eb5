/*
 * Puts the cook's rig on a layer, keeps pointers to its timeline and to the cap and apron sprites
 * inside it, and dresses it by swapping their textures. addTo comes first, because the other
 * methods act on what it found and do nothing where a pointer is null.
 */
#include "steps/CookFigure.h"

#include <string>

#include "app/Animations.h"
#include "common/StoredKeys.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBodyTag = 16;
constexpr int kCapBoneTag = 17;
constexpr int kCapTag = 48;
constexpr int kApronTag = 32;
constexpr engine::Vec2 kCapOnHead{392.94f, 0.69f};
constexpr float kCapScale = 0.95f;

// Cap and apron hang under the same bone, so the path is 16, 17 and then the given tag. The cast
// also yields null when the node found there is not a sprite.
engine::Sprite* slotSprite(engine::Node* rig, int tag) {
  return dynamic_cast<engine::Sprite*>(
      engine::findNodeByTagPath(rig, {kBodyTag, kCapBoneTag, tag}));
}

}  // namespace

void CookFigure::addTo(engine::Node* layer, int z, engine::Vec2 position, float scale) {
  cookFigure = engine::SceneFileLoader::createNode(kFile);
  // Leaves the slots and the timeline null, which turns dressing and breathing into no-ops.
  if (!cookFigure) return;
  cookTimeline = engine::SceneFileLoader::createTimeline(kFile);
  cookFigure->setPosition(position);
  cookFigure->setScale(scale);
  layer->addChild(cookFigure, z);
  if (cookTimeline) {
    cookFigure->runAction(cookTimeline);
    cookTimeline->play("mainMenu", true);
  }
  eyeLens.find(cookFigure, EyeLens::Rig::Cook);
  capSlot = slotSprite(cookFigure, kCapTag);
  apronSlot = slotSprite(cookFigure, kApronTag);
}

void CookFigure::dressFromStoredChoices() {
  // Zero means nothing was chosen, and the slot is left as the rig has it. A stored 3 loads
  // "cleaning/caps/3.png".
  if (const int cap = StoredKeys::kCap.read(); cap > 0) wearCap(cap);
  if (const int apron = StoredKeys::kUpper.read(); apron > 0) wearApron(apron);
}

void CookFigure::wearCap(int choice) {
  if (!capSlot) return;
  Animations::changeTexture(capSlot, "cleaning/caps/" + std::to_string(choice) + ".png");
  // The cap is given its own place and scale in the slot, while wearApron keeps the placement from
  // the rig.
  capSlot->setPosition(kCapOnHead);
  capSlot->setScale(kCapScale);
  capSlot->setVisible(true);
}

void CookFigure::wearApron(int choice) {
  if (!apronSlot) return;
  Animations::changeTexture(apronSlot, "cleaning/aprens/" + std::to_string(choice) + ".png");
  apronSlot->setVisible(true);
}

void CookFigure::breathe() {
  // Replaces the "mainMenu" loop on the same timeline, which addTo has already set running on the
  // rig.
  if (cookTimeline) cookTimeline->play("Breathing", true);
}
