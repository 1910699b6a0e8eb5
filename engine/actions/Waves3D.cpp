#include "engine/actions/Waves3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionTime.h"
#include "engine/base/Log.h"

namespace engine {

Waves3D* Waves3D::create(double duration, GridSize gridSize, int waves, float amplitude) {
  auto* action = new Waves3D(duration, gridSize, waves, amplitude);
  action->autorelease();
  return action;
}

void Waves3D::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  if (auto* grid = dynamic_cast<GridNode*>(target)) {
    grid->setGridSize(gridSize_);
  } else {
    logMessage(LogPriority::Error, "actions", "Waves3D runs on a grid node only");
  }
}

bool Waves3D::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void Waves3D::step(double dt) {
  elapsed_ += dt;
  update(isDone() ? 1.0 : std::min(1.0, elapsed_ / duration_));
}

void Waves3D::update(double t) {
  auto* grid = dynamic_cast<GridNode*>(target_);
  if (!grid) return;
  const GridSize size = grid->gridSize();
  const float phase = static_cast<float>(t * std::numbers::pi * waves_ * 2);
  const float height = amplitude_ * amplitudeRate_;
  for (int row = 0; row <= size.rows; ++row) {
    for (int column = 0; column <= size.columns; ++column) {
      Vec3 position = grid->originalVertex(column, row);
      position.z = std::sin(phase + (position.x + position.y) * 0.01f) * height;
      grid->setVertex(column, row, position);
    }
  }
}

}  // namespace engine
