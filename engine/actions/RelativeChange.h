#pragma once

namespace engine {

// The share of a node value (position, rotation) that one relative action has added.
// Whatever else changed the value since the action's last step is kept, so relative
// actions running together, or alongside anything else that moves the node, add up; left
// alone, the value ends at start + offset with no drift.
template <class T>
class RelativeChange {
 public:
  void start(T current) {
    base_ = current;
    lastSet_ = current;
  }
  // The value to give the node now that this action's own share is offset.
  T apply(T current, T offset) {
    base_ = base_ + (current - lastSet_);
    lastSet_ = base_ + offset;
    return lastSet_;
  }

 private:
  T base_{};
  T lastSet_{};
};

}  // namespace engine
