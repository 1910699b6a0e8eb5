/*
 * Both create() functions return an autoreleased listener, which must be retained, as registering
 * does, to outlive the frame.
 */
#include "engine/input/EventListener.h"

namespace engine {

TouchListener* TouchListener::create() {
  auto* listener = new TouchListener();
  listener->autorelease();
  return listener;
}

KeyboardListener* KeyboardListener::create() {
  auto* listener = new KeyboardListener();
  listener->autorelease();
  return listener;
}

}  // namespace engine
