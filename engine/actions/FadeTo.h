#pragma once

#include <cstdint>

#include "engine/actions/IntervalAction.h"

namespace engine {

// Changes the node's opacity (0..255) from what it is to a value.
class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(double duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  FadeTo(double duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

 private:
  uint8_t start_ = 255;
  uint8_t end_;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(double duration) { return autoreleased(new FadeIn(duration)); }

 private:
  explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(double duration) { return autoreleased(new FadeOut(duration)); }

 private:
  explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
