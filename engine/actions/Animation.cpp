/*
 * Holds the frames and timing of a frame animation and puts a chosen frame on a sprite. Both sorts
 * of frame share one list, and showFrame tells them apart by whether the sprite frame pointer is
 * set. The factories return autoreleased objects, so a caller that keeps one must retain it.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(double delayPerFrame, unsigned loops) {
  auto* animation = new Animation(delayPerFrame, loops);
  animation->autorelease();
  return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             double delayPerFrame, unsigned loops) {
  Animation* animation = create(delayPerFrame, loops);
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  return animation;
}

Animation::Animation(double delayPerFrame, unsigned loops) : loops_(loops) {
  // Goes through the setter so that a negative delay becomes 0 here too.
  setDelayPerFrame(delayPerFrame);
}

void Animation::addSpriteFrameWithFile(const std::string& fileName) {
  TextureCache::instance().addImage(fileName);
  frames_.push_back({fileName, nullptr});
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    logMessage(LogPriority::Error, "actions", "animation frame is null; left out");
    return;
  }
  frames_.push_back({{}, frame});
}

double Animation::duration() const {
  // 3 frames of 0.2 s in 2 loops last 1.2 s. The product is formed in double, so a huge loop count
  // cannot overflow.
  return delayPerFrame_ * static_cast<double>(frames_.size()) * loops_;
}

Animation* Animation::reversed() const {
  Animation* animation = create(delayPerFrame_, loops_);
  // Copies the entries, so frames added later to either animation do not appear in the other.
  animation->frames_.assign(frames_.rbegin(), frames_.rend());
  return animation;
}

void Animation::showFrame(size_t index, Sprite* sprite) const {
  if (index >= frames_.size()) return;
  const Frame& frame = frames_[index];
  if (frame.spriteFrame) {
    sprite->setSpriteFrame(frame.spriteFrame.get());
  } else {
    sprite->setTexture(frame.fileName);
  }
}

}  // namespace engine
