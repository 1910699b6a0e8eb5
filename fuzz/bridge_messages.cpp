#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/KeyValueStore.h"
#include "fuzz/SteppedScene.h"
#include "promo/NDKHelper.h"
#include "promo/NativeCallHandler.h"

namespace {

// The target of the answers the platform side sends.
class Listener : public engine::Node {
 public:
  void answer(engine::Node*, void*) {}
};

void listen() {
  engine::Scene* scene = fuzz::steppedScene();
  auto* listener = new Listener();
  listener->autorelease();
  scene->addChild(listener);
  for (const char* name : {"returnFromAD", "onCloseReturn", "returnFromBanner"}) {
    NDKHelper::AddSelector("fuzz", name, static_cast<SEL_CallFuncND>(&Listener::answer), listener);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Banner reports are stored; a store that cannot be opened keeps them in memory.
  static const bool inMemory = [] {
    engine::KeyValueStore::instance().setFilePath("/dev/null/settings.sqlite");
    return true;
  }();
  (void)inMemory;
  listen();
  handleNativeCall(std::string(reinterpret_cast<const char*>(data), size));
  fuzz::stepFrames(2);
  NDKHelper::RemoveSelectorsInGroup("fuzz");
  fuzz::clearSteppedScene();
  return 0;
}
