#pragma once

namespace engine {

// The second stage of every factory: runs init(), drops the object (through its reference)
// when that fails, and otherwise hands it to the autorelease pool. Null stays null, so an
// allocation that did not throw but failed falls through too.
template <class T>
T* autoreleasedIfInitialized(T* object) {
  if (!object) return nullptr;
  if (!object->init()) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
