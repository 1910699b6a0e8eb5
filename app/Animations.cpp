#include "app/Animations.h"

#include <algorithm>
#include <cmath>

#include "common/DesignSpace.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kSceneFadeSeconds = 0.4f;

// Scene-file lookups give null for a missing node; the helpers then do nothing.
bool isMissing(const void* node, const char* helper) {
  if (node) return false;
  engine::logMessage(engine::LogPriority::Error, "animations", "%s of a missing node", helper);
  return true;
}

engine::Sequence* thereAndBack(float dx, float dy, float time) {
  return engine::Sequence::create(
      {engine::MoveBy::create(time, {dx, dy}), engine::MoveBy::create(time, {-dx, -dy})});
}

}  // namespace

Animations::Animations() {
  StoredKeys::kTouchState.write(true);
}

void Animations::enableSceneTouch() {
  StoredKeys::kTouchState.write(true);
}

void Animations::disableSceneTouch() {
  StoredKeys::kTouchState.write(false);
}

void Animations::scaleUpDown(engine::Node* node, float time, float firstScale, float secondScale) {
  if (isMissing(node, "scaleUpDown")) return;
  auto* pulse = engine::Sequence::create(
      {engine::DelayTime::create(time), engine::ScaleTo::create(time, firstScale),
       engine::DelayTime::create(time), engine::ScaleTo::create(time, secondScale)});
  node->runAction(engine::RepeatForever::create(engine::EaseBounceInOut::create(pulse)));
}

void Animations::shakeNodeEase(engine::Node* node, float dx, float dy, float time) {
  if (isMissing(node, "shakeNodeEase")) return;
  node->runAction(engine::RepeatForever::create(
      engine::EaseExponentialInOut::create(thereAndBack(dx, dy, time))));
}

void Animations::shakeNode(engine::Node* node, float dx, float dy, float time) {
  if (isMissing(node, "shakeNode")) return;
  node->runAction(engine::RepeatForever::create(thereAndBack(dx, dy, time)));
}

engine::Rect Animations::getChildRect(engine::Node* parent, engine::Node* child) {
  if (isMissing(parent, "getChildRect") || isMissing(child, "getChildRect")) return {};
  engine::Rect rect = child->boundingBox();
  rect.origin = parent->nodeToParentTransform().transformPoint(rect.origin);
  return rect;
}

void Animations::runScene(engine::Scene* scene) {
  if (!scene) {
    engine::logMessage(engine::LogPriority::Error, "scenes",
                       "no scene to change to; the current one stays");
    return;
  }
  engine::SceneManager::instance().replaceSceneWithFade(scene, kSceneFadeSeconds,
                                                        engine::Color3B::black());
}

void Animations::removeAllListeners() {
  engine::SceneManager::instance().eventDispatcher().removeAllEventListeners();
}

int Animations::getQuardent(engine::Vec2 a, engine::Vec2 b) {
  if (a.x < b.x && a.y < b.y) return 1;
  if (a.x > b.x && a.y < b.y) return 2;
  if (a.x > b.x && a.y > b.y) return 3;
  if (a.x < b.x && a.y > b.y) return 4;
  return 0;
}

void Animations::iMover(float fraction, engine::Node* eye, engine::Vec2 base, engine::Vec2 target) {
  if (isMissing(eye, "iMover")) return;
  eye->stopAllActions();
  const engine::Vec2 world =
      eye->parent() ? eye->parent()->convertToWorldSpace(eye->position()) : eye->position();
  engine::logMessage(engine::LogPriority::Debug, "eyes", "eye position  = %f,%f", world.x, world.y);
  const int quadrant = getQuardent(world, target);
  // The lean on each axis is the touch's offset over the room left to the screen's far
  // edge. A touch level with the eye or straight above or below it (quadrant 0) uses the
  // same formula: the shared axis contributes no lean, so the pupil stays on its rest line
  // there and still follows the finger on the other axis. Near the far edge the room
  // shrinks and the quotient grows without bound, so the lean is held to the fraction in
  // points: the pupil never leaves the eye; an eye on the edge itself does not lean.
  const auto lean = [fraction](float offset, float room) {
    if (room == 0) return 0.0f;
    const float limit = std::fabs(fraction);
    return std::clamp(fraction * offset / room, -limit, limit);
  };
  eye->setPosition(base.x + lean(target.x - world.x, kDesignSize.width - world.x),
                   base.y + lean(target.y - world.y, kDesignSize.height - world.y));
  if (quadrant != 0) engine::logMessage(engine::LogPriority::Debug, "eyes", "%d", quadrant);
}

void Animations::changeTexture(engine::Sprite* sprite, const std::string& path) {
  if (isMissing(sprite, "changeTexture")) return;
  engine::Texture* texture = engine::TextureCache::instance().addImage(path);
  sprite->setContentSize(texture ? texture->size() : engine::Size());
  sprite->setTexture(texture);
}

void Animations::playAnimation(engine::Node* node, int count, const std::string& prefix,
                               float delay, int loops, bool reverse) {
  if (isMissing(node, "playAnimation")) return;
  engine::Animation* animation = engine::Animation::create(delay, 1);
  for (int step = 0; step < count; ++step) {
    const int frame = reverse ? count - 1 - step : step;
    animation->addSpriteFrameWithFile(prefix + std::to_string(frame) + ".png");
  }
  // The count is unsigned on purpose: -1 becomes 4294967295 passes, endless in practice.
  node->runAction(
      engine::Repeat::create(engine::Animate::create(animation), static_cast<unsigned>(loops)));
}

void Animations::after(float seconds, std::function<void()> step) {
  runAction(engine::SequenceBuilder().wait(seconds).call(std::move(step)).build());
}
