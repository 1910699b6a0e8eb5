/*
 * Builds a frame that keeps a reference to its texture and, when given a default original size,
 * counts the image as untrimmed and uses the rectangle's size.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize == Size() ? rect.size : originalSize;
  frame->autorelease();
  return frame;
}

}  // namespace engine
