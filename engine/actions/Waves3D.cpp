/*
 * Recomputes every vertex from its original position on each update, so the shape depends on the
 * progress and the amplitude and not on the step before.
 */
#include "engine/actions/Waves3D.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {

Waves3D* Waves3D::create(double duration, GridSize gridSize, int waves, float amplitude) {
  return autoreleased(new Waves3D(duration, gridSize, waves, amplitude));
}

void Waves3D::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (auto* grid = dynamic_cast<GridNode*>(target)) {
    grid->setGridSize(gridSize_);
  } else {
    logMessage(LogPriority::Error, "actions", "Waves3D runs on a grid node only");
  }
}

void Waves3D::update(double t) {
  auto* grid = dynamic_cast<GridNode*>(target_);
  if (!grid) return;
  const GridSize size = grid->gridSize();
  // One wave is a turn of two pi: with 2 waves, t = 0.5 gives a phase of 2 pi, one wave done.
  const float phase = static_cast<float>(t * std::numbers::pi * waves_ * 2);
  const float height = amplitude_ * amplitudeRate_;
  // The bounds are inclusive because n cells have n + 1 vertices along a side.
  for (int row = 0; row <= size.rows; ++row) {
    for (int column = 0; column <= size.columns; ++column) {
      Vec3 position = grid->originalVertex(column, row);
      position.z = std::sin(phase + (position.x + position.y) * 0.01f) * height;
      grid->setVertex(column, row, position);
    }
  }
}

}  // namespace engine
