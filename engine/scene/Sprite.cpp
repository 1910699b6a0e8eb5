/*
 * Turns a texture region into a quad and hands it to the renderer. The setters all end in
 * setTextureRect, which fixes the region, the content size and the quad's offset inside it; one
 * texture pixel is one unit of node space. quadCorners derives positions and texture coordinates
 * from that state on each call, so draw needs no cached geometry, and flips or a new frame show at
 * the next draw.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
template <class Setup>
Sprite* makeSprite(Sprite* sprite, Setup setup) {
  setup(sprite);
  sprite->autorelease();
  return sprite;
}
}  // namespace

Sprite* Sprite::create() {
  return makeSprite(new Sprite(), [](Sprite*) {});
}

Sprite* Sprite::create(const std::string& fileName) {
  return makeSprite(new Sprite(), [&](Sprite* s) { s->setTexture(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, Rect rect) {
  return makeSprite(new Sprite(), [&](Sprite* s) {
    // The member is set directly because setTexture would first select the whole image;
    // setTextureRect then sets the region and the size.
    s->texture_ = TextureCache::instance().addImage(fileName);
    s->setTextureRect(rect);
  });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return makeSprite(new Sprite(), [&](Sprite* s) { s->setTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect, bool rotated) {
  return makeSprite(new Sprite(), [&](Sprite* s) {
    s->texture_ = texture;
    s->setTextureRect(rect, rotated);
  });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return makeSprite(new Sprite(), [&](Sprite* s) { s->setSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return makeSprite(new Sprite(), [&](Sprite* s) { s->setSpriteFrame(name); });
}

void Sprite::setTexture(const std::string& fileName) {
  setTexture(TextureCache::instance().addImage(fileName));
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  // A null texture leaves an empty rectangle and zero size, which quadCorners reports as nothing
  // to draw.
  setTextureRect(texture ? Rect({}, texture->size()) : Rect());
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  // An empty untrimmed size means the region was not trimmed.
  const Size size = untrimmedSize == Size() ? rect.size : untrimmedSize;
  // Centres the trimmed region in the full size: 60 x 40 cut from 100 x 80 starts at (20, 20).
  quadOffset_ = {(size.width - rect.size.width) / 2, (size.height - rect.size.height) / 2};
  setContentSize(size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // A null frame leaves the sprite showing what it had.
  if (!frame) return;
  texture_ = frame->texture();
  // Has to come before the frame's offset is added, because it overwrites quadOffset_ with the
  // centred value.
  setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
  // Sheet offsets point up in the sheet's convention, as y does in ours.
  quadOffset_ += frame->offset();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Rotation and offset are not compared, so two frames that share a texture and rectangle both
  // count as displayed.
  return frame && frame->texture() == texture_.get() && frame->rect() == rect_;
}

bool Sprite::quadCorners(Color4B color, Vertex (&corners)[4]) const {
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return false;
  const float textureWidth = static_cast<float>(texture_->width());
  const float textureHeight = static_cast<float>(texture_->height());
  if (textureWidth <= 0 || textureHeight <= 0) return false;
  const float x0 = quadOffset_.x, y0 = quadOffset_.y;
  const float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
  // Texture corners: left/right/top/bottom of the stored region.
  const float left = rect_.origin.x / textureWidth;
  const float top = rect_.origin.y / textureHeight;
  // The rectangle's size is that of the image as shown. A rotated 60 x 40 region therefore takes
  // up 40 across and 60 down in the texture.
  const float storedWidth = rotated_ ? rect_.size.height : rect_.size.width;
  const float storedHeight = rotated_ ? rect_.size.width : rect_.size.height;
  const float right = (rect_.origin.x + storedWidth) / textureWidth;
  const float bottom = (rect_.origin.y + storedHeight) / textureHeight;
  struct UV {
    float u, v;
  };
  // Corners in the order bottom-left, bottom-right, top-left, top-right of the image shown.
  UV uv[4];
  // The stored image is turned a quarter clockwise, so its right edge holds the top of the image
  // shown and its top edge holds the left side.
  if (rotated_) {
    uv[0] = {left, top};
    uv[1] = {left, bottom};
    uv[2] = {right, top};
    uv[3] = {right, bottom};
  } else {
    // Texture v grows downwards while node y grows upwards, so the lower corners take the larger
    // v.
    uv[0] = {left, bottom};
    uv[1] = {right, bottom};
    uv[2] = {left, top};
    uv[3] = {right, top};
  }
  // Flips exchange texture coordinates between shown corners and leave the positions alone, so
  // they work the same for rotated regions.
  if (flippedX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flippedY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }
  corners[0] = {{x0, y0, 0}, color, uv[0].u, uv[0].v};
  corners[1] = {{x1, y0, 0}, color, uv[1].u, uv[1].v};
  corners[2] = {{x0, y1, 0}, color, uv[2].u, uv[2].v};
  corners[3] = {{x1, y1, 0}, color, uv[3].u, uv[3].v};
  return true;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
  const Color3B tint = displayedColor();
  Vertex quad[4];
  if (!quadCorners({tint.r, tint.g, tint.b, displayedOpacity()}, quad)) return;
  // Two triangles that share the diagonal from bottom-right to top-left.
  static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
  renderer.addTriangles(globalZOrder(), texture_.get(), blend_, transform, quad, kIndices);
}

}  // namespace engine
