#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Base of touch and keyboard listeners. A listener is attached either to a node (asked in
// drawing order, topmost first, and paused with its node) or to a fixed priority.
class EventListener : public Ref {
 public:
  enum class Kind { Touch, Keyboard };

  Kind kind() const { return kind_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isPaused() const { return paused_; }
  bool isRegistered() const { return registered_; }
  Node* node() const { return node_; }
  int fixedPriority() const { return fixedPriority_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;  // not owned: the node removes its listeners when it goes
  int fixedPriority_ = 0;
};

// One finger at a time. A listener whose began callback returns true claims the touch and
// receives its moves and its end; with swallowing on, a claimed touch reaches no one else.
class TouchListener : public EventListener {
 public:
  static TouchListener* create();

  std::function<bool(Touch&)> onTouchBegan;
  std::function<void(Touch&)> onTouchMoved;
  std::function<void(Touch&)> onTouchEnded;
  std::function<void(Touch&)> onTouchCancelled;
  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }

 private:
  TouchListener() : EventListener(Kind::Touch) {}
  bool swallowTouches_ = false;
};

class KeyboardListener : public EventListener {
 public:
  static KeyboardListener* create();

  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;

 private:
  KeyboardListener() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
