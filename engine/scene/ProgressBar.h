#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows the part of a sprite that a percentage reveals, as a bar growing from the midpoint
// along the axes that the change rate names.
class ProgressBar : public Node {
 public:
  static ProgressBar* create(Sprite* sprite);

  // The bar takes the sprite's size; the sprite itself is not a child and is never visited.
  void setSprite(Sprite* sprite);
  Sprite* sprite() const { return sprite_.get(); }
  // Where the bar starts, in 0..1 of the sprite: (0, y) grows from the left edge, (1, y)
  // from the right, (0.5, y) from the centre outwards.
  void setMidpoint(Vec2 midpoint);
  Vec2 midpoint() const { return midpoint_; }
  // 1 on an axis makes that axis follow the percentage, 0 keeps it whole.
  void setBarChangeRate(Vec2 rate);
  Vec2 barChangeRate() const { return barChangeRate_; }
  // 0..100, clamped.
  void setPercentage(float percentage);
  float percentage() const { return percentage_; }

  void draw(Renderer& renderer, const Mat4& transform) override;

 protected:
  ProgressBar();

 private:
  RefPtr<Sprite> sprite_;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  float percentage_ = 0;
};

}  // namespace engine
