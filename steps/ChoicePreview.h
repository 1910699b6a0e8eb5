#pragma once

#include <functional>
#include <string>

#include "engine/base/Vec2.h"

class Animations;

namespace engine {
class Sprite;
}  // namespace engine

// A chosen item's picture flying in before the choice is put in place: parked at the right
// edge at scale 0, it grows to full size on its way to the landing point, rests there, goes
// back to its park, and then the scene puts the choice in place. One per part, so that two
// choices in flight land each on its own.
class ChoicePreview {
 public:
  static constexpr engine::Vec2 kParked{640, 480};
  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kRestSeconds = 0.5;
  static constexpr double kLandingSeconds = kFlightSeconds + kRestSeconds;

  void addTo(Animations* scene, const std::string& image, int z);
  // The timing is the scene's, so that leaving the scene ends it.
  void fly(const std::string& image, engine::Vec2 landing, std::function<void()> land);

  engine::Sprite* sprite() const { return sprite_; }
  bool isParked() const;

 private:
  void park();

  Animations* scene_ = nullptr;
  engine::Sprite* sprite_ = nullptr;
};
