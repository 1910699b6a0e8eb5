#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class RenderDevice;

enum class ResolutionPolicy {
  // The design space is stretched on each axis to fill the frame: no borders, no cropping.
  ExactFit,
};

// The surface the game draws on: its size in pixels, the design resolution and the mapping
// between the two. The base class is a view without a renderer, for logic-only runs.
class View : public Ref {
 public:
  static View* createWithoutRenderer(const std::string& name, Size frameSizeInPixels);

  const std::string& name() const { return name_; }
  virtual void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size frameSize() const { return frameSize_; }
  void setDesignResolutionSize(Size design, ResolutionPolicy policy);
  Size designResolutionSize() const { return designSize_; }
  ResolutionPolicy resolutionPolicy() const { return policy_; }
  float scaleX() const;
  float scaleY() const;
  // Under exact fit the whole design space is visible.
  Size visibleSize() const { return designSize_; }
  Vec2 visibleOrigin() const { return {}; }
  // Window pixels have their origin at the top left; design points at the bottom left.
  Vec2 windowToDesign(Vec2 pixel) const;
  Vec2 designToWindow(Vec2 point) const;

  virtual RenderDevice* renderDevice() { return nullptr; }
  // Shows the frame just drawn.
  virtual void present() {}
  // Hands pending window and input events to the scene manager.
  virtual void pollEvents() {}
  virtual bool isOpen() const { return true; }

 protected:
  View(std::string name, Size frameSize);

 private:
  std::string name_;
  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
