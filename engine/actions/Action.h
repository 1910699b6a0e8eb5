#pragma once

#include <cmath>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps every running action
// once a frame with the frame's elapsed seconds; an action says when it is done.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const = 0;
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  // Applies the state at progress t (0 = start, 1 = end).
  virtual void update(double t) { (void)t; }

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  // For factories: hands the new action to the autorelease pool and returns it as its type.
  template <class T>
  static T* autoreleased(T* action) {
    action->autorelease();
    return action;
  }

  Node* target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action with a known duration in seconds (0 for instants).
class FiniteTimeAction : public Action {
 public:
  double duration() const { return duration_; }

 protected:
  // Durations arrive as float literals (0.3f is 0.3000000119...); snapping them to the
  // microsecond keeps long repeats on the frames their nominal times name.
  explicit FiniteTimeAction(double duration)
      : duration_(duration > 0 ? std::round(duration * 1e6) / 1e6 : 0) {}
  double duration_;
};

}  // namespace engine
