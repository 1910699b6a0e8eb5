// The native half of the bridge test: the game's library as the Java side loads it, with a
// few test entry points that send the game's messages and run its frames.
#include <jni.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/StringObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "engine/services/JniText.h"
#include "engine/services/KeyValueStore.h"
#include "promo/NDKHelper.h"
#include "promo/NativeCallHandler.h"
#include "promo/SendMessageWithParams.h"

namespace {

// Writes down every member it is handed, in order.
class Listener : public engine::Node {
 public:
  // The pointer comes untyped, so it is first taken as the engine's base class and then checked.
  // Null or anything other than a dictionary is ignored. A member that is not a string is noted as
  // a question mark: a text member a holding 1 and a non-text member b add "a=1;b=?;".
  void answer(engine::Node*, void* data) {
    auto* members = dynamic_cast<engine::DictionaryObject*>(static_cast<engine::Ref*>(data));
    if (!members) return;
    for (const std::string& key : members->keys()) {
      auto* value = dynamic_cast<engine::StringObject*>(members->get(key));
      heard += key + "=" + (value ? value->text() : "?") + ";";
    }
  }
  std::string heard;
};

// Does not keep the node alive: once the scene has let it go, get() gives null and step returns an
// empty text.
engine::WeakHandle<Listener> listener;

}  // namespace

// Sends one message without parameters, then some with them, so both forms cross the bridge.
extern "C" JNIEXPORT void JNICALL Java_bridgetest_BridgeTest_sendSamples(JNIEnv*, jclass) {
  SendMessageWithParams("hideAd", nullptr);
  auto* banner = engine::DictionaryObject::create();
  banner->set("bundleid", engine::StringObject::create("loadADMob"));
  SendMessageWithParams("loadAdMobBanner", banner);
  SendMessageWithParams("", banner);
  auto* photo = engine::DictionaryObject::create();
  // The last character lies outside the basic plane: four bytes in UTF-8 but a surrogate pair in a
  // Java string, so a faulty conversion would show here.
  photo->set("text", engine::StringObject::create("cr\u00e8me \U0001F382"));
  SendMessageWithParams("savePhoto", photo);
}

extern "C" JNIEXPORT void JNICALL Java_bridgetest_BridgeTest_listen(JNIEnv* env, jclass,
                                                                    jstring folder) {
  const std::string path = engine::jstringToUtf8(env, folder);
  engine::FileSystem::instance().setWritableFolder(path);
  engine::KeyValueStore::instance().setFilePath(path + "settings.sqlite");
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.setView(engine::View::createWithoutRenderer("bridge", {1080, 1920}));
  manager.setDesignResolution({640, 960});
  manager.setFrameInterval(1.0 / 30.0);
  engine::Scene* scene = engine::Scene::create();
  auto* node = new Listener();
  // Gives up the reference that new created; the scene's own reference, taken by addChild, then
  // keeps the node alive.
  node->autorelease();
  scene->addChild(node);
  listener = node;
  manager.runWithScene(scene);
  // The cast hides the Listener type, so the selector may be called only on a Listener, as node
  // is.
  NDKHelper::AddSelector("AdSelectors", "returnFromAD",
                         static_cast<SEL_CallFuncND>(&Listener::answer), node);
}

extern "C" JNIEXPORT jstring JNICALL Java_bridgetest_BridgeTest_step(JNIEnv* env, jclass) {
  for (int frame = 0; frame < 2; ++frame) engine::SceneManager::instance().stepFrame(1.0 / 30.0);
  std::string heard;
  // Takes the text and leaves the buffer empty, so each call reports only what arrived since the
  // one before.
  if (Listener* node = listener.get()) heard = std::exchange(node->heard, {});
  // release hands the local reference over to Java; otherwise the wrapper would delete it on
  // return.
  return engine::utf8ToJstring(env, heard).release();
}

extern "C" JNIEXPORT jint JNICALL Java_bridgetest_BridgeTest_storedBannerHeight(JNIEnv*, jclass) {
  return StoredKeys::kAdData.read();
}
