/*
 * Converts between window pixels and design points, scaling each axis on its own and flipping y;
 * the scales are worked out from the current sizes on each call.
 */
#include "engine/scene/View.h"

namespace engine {

View* View::createWithoutRenderer(const std::string& name, Size frameSizeInPixels) {
  auto* view = new View(name, frameSizeInPixels);
  view->autorelease();
  return view;
}

View::View(std::string name, Size frameSize)
    : name_(std::move(name)), frameSize_(frameSize), designSize_(frameSize) {}

void View::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
  designSize_ = design;
  policy_ = policy;
}

float View::scaleX() const {
  return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
}

float View::scaleY() const {
  return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
}

// With a 960x640 frame and a 480x320 design both scales are 2, so pixel (100, 40) becomes point
// (50, 300).
Vec2 View::windowToDesign(Vec2 pixel) const {
  return {pixel.x / scaleX(), designSize_.height - pixel.y / scaleY()};
}

Vec2 View::designToWindow(Vec2 point) const {
  return {point.x * scaleX(), (designSize_.height - point.y) * scaleY()};
}

}  // namespace engine
