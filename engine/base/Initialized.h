#pragma once

#include <utility>

namespace engine {

// The second stage of every factory: runs init() with the arguments given, drops the object
// (through its reference) when that fails, and otherwise hands it to the autorelease pool. Null
// stays null, so an allocation that did not throw but failed falls through too.
template <class T, class... Arguments>
T* autoreleasedIfInitialized(T* object, Arguments&&... arguments) {
  if (!object) return nullptr;
  if (!object->init(std::forward<Arguments>(arguments)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
