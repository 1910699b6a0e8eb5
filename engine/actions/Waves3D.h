#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/scene/GridNode.h"

namespace engine {

// Waves running diagonally across a grid node: every vertex rises and falls in z, the
// given number of full waves over the duration. The grid keeps its last state at the end.
class Waves3D : public IntervalAction {
 public:
  static Waves3D* create(double duration, GridSize gridSize, int waves, float amplitude);

  // Scales the amplitude (0..1), for effects that fade the waves in or out.
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }
  float amplitudeRate() const { return amplitudeRate_; }

  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Waves3D(double duration, GridSize gridSize, int waves, float amplitude)
      : IntervalAction(duration), gridSize_(gridSize), waves_(waves), amplitude_(amplitude) {}

  GridSize gridSize_;
  int waves_;
  float amplitude_;
  float amplitudeRate_ = 1;
};

}  // namespace engine
