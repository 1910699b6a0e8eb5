#pragma once

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node with overridable touch and key callbacks, switched on per layer.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  // Registers a single-touch listener at scene-graph priority that calls the methods below.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != nullptr; }
  void setSwallowsTouches(bool swallow);
  void setKeyboardEnabled(bool enabled);
  bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }

  virtual bool onTouchBegan(Touch& touch) {
    (void)touch;
    return false;
  }
  virtual void onTouchMoved(Touch& touch) { (void)touch; }
  virtual void onTouchEnded(Touch& touch) { (void)touch; }
  virtual void onTouchCancelled(Touch& touch) { (void)touch; }
  virtual void onKeyPressed(KeyCode key) { (void)key; }
  virtual void onKeyReleased(KeyCode key) { (void)key; }

  void cleanup() override;

 protected:
  Layer() = default;

 private:
  RefPtr<TouchListener> touchListener_;
  RefPtr<KeyboardListener> keyboardListener_;
  bool swallowsTouches_ = true;
};

}  // namespace engine
