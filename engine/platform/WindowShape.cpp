#include "engine/platform/WindowShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Whole points, never over: the margin only absorbs the float error of the scale.
Size scaled(Size shape, float scale) {
  constexpr float kMargin = 1e-3f;
  return {std::max(1.0f, std::floor(shape.width * scale + kMargin)),
          std::max(1.0f, std::floor(shape.height * scale + kMargin))};
}

}  // namespace

Size windowFittingArea(Size shape, Size area, float share) {
  return scaled(shape,
                std::min(area.width * share / shape.width, area.height * share / shape.height));
}

Size windowKeepingShape(Size shape, Size before, Size dragged, Size area) {
  // How far the width strays from the one the height asks for.
  if (std::abs(dragged.width - dragged.height * shape.width / shape.height) <= 1) return dragged;
  const float widthChange = std::abs(dragged.width - before.width) / before.width;
  const float heightChange = std::abs(dragged.height - before.height) / before.height;
  const float scale =
      widthChange > heightChange ? dragged.width / shape.width : dragged.height / shape.height;
  const float fitting = std::min(area.width / shape.width, area.height / shape.height);
  return scaled(shape, std::min(scale, fitting));
}

}  // namespace engine
