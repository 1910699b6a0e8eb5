#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, as a sprite sheet describes it. rect is in texture pixels with
// the origin at the top left; when rotated, the image is stored turned 90 degrees clockwise
// in the sheet. offset moves the trimmed image inside its original size.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {},
                             Size originalSize = {});

  Texture* texture() const { return texture_.get(); }
  const Rect& rect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 offset() const { return offset_; }
  Size originalSize() const { return originalSize_; }

 private:
  SpriteFrame() = default;
  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
