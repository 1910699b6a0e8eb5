#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

float clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// The revealed span [low, high] of one axis, in 0..1 of the sprite: as long as the
// percentage asks for, about the midpoint, pushed back inside the sprite at its edges.
std::pair<float, float> revealedSpan(float midpoint, float rate, float fraction) {
  const float length = std::min(1.0f, (1 - rate) + rate * fraction);
  const float low = std::clamp(midpoint - length / 2, 0.0f, 1 - length);
  return {low, low + length};
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.color, a.u + (b.u - a.u) * t,
          a.v + (b.v - a.v) * t};
}

// The point at (s, t) of the quad, texture coordinates interpolated with the position.
Vertex pointOfQuad(const Vertex (&quad)[4], float s, float t) {
  return lerp(lerp(quad[0], quad[1], s), lerp(quad[2], quad[3], s), t);
}

}  // namespace

// Centred on its position, as the sprite it shows would be.
ProgressBar::ProgressBar() {
  setAnchorPoint({0.5f, 0.5f});
}

ProgressBar* ProgressBar::create(Sprite* sprite) {
  auto* bar = new ProgressBar();
  bar->setSprite(sprite);
  bar->autorelease();
  return bar;
}

void ProgressBar::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->contentSize() : Size());
}

void ProgressBar::setMidpoint(Vec2 midpoint) {
  midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressBar::setBarChangeRate(Vec2 rate) {
  barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)};
}

void ProgressBar::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const Mat4& transform) {
  if (!sprite_) return;
  const Color3B tint = displayedColor();
  const Color3B own = sprite_->color();
  const Color4B color{static_cast<uint8_t>(tint.r * own.r / 255),
                      static_cast<uint8_t>(tint.g * own.g / 255),
                      static_cast<uint8_t>(tint.b * own.b / 255),
                      static_cast<uint8_t>(displayedOpacity() * sprite_->opacity() / 255)};
  Vertex quad[4];
  if (!sprite_->quadCorners(color, quad)) return;
  const float fraction = percentage_ / 100;
  const auto [left, right] = revealedSpan(midpoint_.x, barChangeRate_.x, fraction);
  const auto [bottom, top] = revealedSpan(midpoint_.y, barChangeRate_.y, fraction);
  if (right <= left || top <= bottom) return;
  const Vertex shown[4] = {pointOfQuad(quad, left, bottom), pointOfQuad(quad, right, bottom),
                           pointOfQuad(quad, left, top), pointOfQuad(quad, right, top)};
  static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
  renderer.addTriangles(globalZOrder(), sprite_->texture(), sprite_->blendMode(), transform, shown,
                        kIndices);
}

}  // namespace engine
