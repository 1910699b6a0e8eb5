#pragma once

#include "engine/services/JniClassCache.h"

namespace engine {

// Names a Java class to resolve when the library is loaded. Declared at namespace scope, so
// its constructor runs before JNI_OnLoad:
//   const engine::JniClassPreload kBridgeClass{"com/example/Bridge"};
class JniClassPreload {
 public:
  explicit JniClassPreload(const char* className) { JniClassCache::instance().preload(className); }
};

}  // namespace engine
