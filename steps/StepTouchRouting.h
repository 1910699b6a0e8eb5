#pragma once

#include <vector>

#include "engine/base/Vec2.h"

class EyeLens;

namespace engine {
class ParticleSystem;
}  // namespace engine

// What every touch does in a step scene before the scene's tools see it: the pupils of each
// character follow the finger and a sparkle bursts where it lands; when the finger lifts (or
// the touch is taken away) the pupils come back.
class StepTouchRouting {
 public:
  void addEyes(EyeLens* eyes) { eyes_.push_back(eyes); }
  void setSparkle(engine::ParticleSystem* sparkle) { sparkle_ = sparkle; }

  void down(engine::Vec2 point);
  void move(engine::Vec2 point);
  void up();

 private:
  // The scene's own members.
  std::vector<EyeLens*> eyes_;
  engine::ParticleSystem* sparkle_ = nullptr;
};
