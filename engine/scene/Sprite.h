#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

// A textured quad: a whole image, a rectangle of one, or a sprite-sheet frame. A sprite
// whose image is missing stays empty and draws nothing.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& fileName);
  static Sprite* create(const std::string& fileName, Rect rect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // From the sprite-frame cache; logged and empty when the name is unknown.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  // The whole image becomes the sprite's rectangle and content size.
  void setTexture(const std::string& fileName);
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_.get(); }
  // rect is in texture pixels, origin at the top left of the image.
  void setTextureRect(Rect rect, bool rotated = false, Size untrimmedSize = {});
  const Rect& textureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }
  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  bool isFrameDisplayed(SpriteFrame* frame) const;
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setBlendMode(BlendMode blend) { blend_ = blend; }
  BlendMode blendMode() const { return blend_; }

  // The quad in node space, corners bottom-left, bottom-right, top-left, top-right, with
  // their texture coordinates and the given colour; false when there is nothing to draw.
  bool quadCorners(Color4B color, Vertex (&corners)[4]) const;
  void draw(Renderer& renderer, const Mat4& transform) override;

 protected:
  // Sprites are placed by their centre.
  Sprite() { setAnchorPoint({0.5f, 0.5f}); }

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 quadOffset_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
