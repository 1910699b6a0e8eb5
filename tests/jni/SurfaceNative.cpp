// The native half of the surface test: the game's library as the Android application loads
// it (the engine's surface glue and the bridge's entry kept whole), with a few test entry
// points that open a scene carrying the game's ads and report what it shows and heard.
#include <jni.h>

#include <cstdio>
#include <string>
#include <utility>

#include "app/LayerFactory.h"
#include "app/loadAd.h"
#include "common/StoredKeys.h"
#include "engine/assets/FileSystem.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/services/JniText.h"
#include "engine/services/KeyValueStore.h"

namespace {

// As a step scene does while it is created, with the main menu's banner request before it:
// asks for a banner and covers itself with the ad-loading overlay. Notes every touch (in
// design points) and key that reaches it.
class AdvertisedScene : public loadAd {
 public:
  static engine::Scene* createScene() {
    return LayerFactory<AdvertisedScene>::createScene("AdvertisedScene");
  }
  bool init() override {
    if (!loadAd::init()) return false;
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    menu = engine::Menu::create();
    addChild(menu);
    loadBannerAd(this);
    loadInterAd(this, menu);
    return true;
  }
  bool onTouchBegan(engine::Touch& touch) override {
    note("began", touch);
    return true;
  }
  void onTouchMoved(engine::Touch& touch) override { note("moved", touch); }
  void onTouchEnded(engine::Touch& touch) override { note("ended", touch); }
  void onTouchCancelled(engine::Touch& touch) override { note("cancelled", touch); }
  void onKeyPressed(engine::KeyCode key) override {
    heard += "pressed " + std::to_string(static_cast<int>(key)) + ";";
  }
  void onKeyReleased(engine::KeyCode key) override {
    heard += "released " + std::to_string(static_cast<int>(key)) + ";";
  }

  engine::Menu* menu = nullptr;
  std::string heard;

 private:
  friend LayerFactory<AdvertisedScene>;
  AdvertisedScene() = default;
  void note(const char* phase, const engine::Touch& touch) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g,%g;", phase, touch.location.x, touch.location.y);
    heard += text;
  }
};

engine::WeakHandle<AdvertisedScene> advertised;

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_surfacetest_SurfaceTest_prepare(JNIEnv* env, jclass,
                                                                       jstring writableFolder,
                                                                       jstring dataFolder) {
  const std::string folder = engine::jstringToUtf8(env, writableFolder);
  engine::FileSystem& files = engine::FileSystem::instance();
  files.setWritableFolder(folder);
  files.setDefaultRoot(engine::jstringToUtf8(env, dataFolder));
  engine::KeyValueStore::instance().setFilePath(files.writableFolder() +
                                                engine::KeyValueStore::kFileName);
}

// Takes the place of the running scene before the next frame, as a hand-over would.
extern "C" JNIEXPORT jboolean JNICALL Java_surfacetest_SurfaceTest_openAdvertisedScene(JNIEnv*,
                                                                                       jclass) {
  engine::Scene* scene = AdvertisedScene::createScene();
  if (!scene) return JNI_FALSE;
  advertised = dynamic_cast<AdvertisedScene*>(scene->children().front());
  engine::SceneManager::instance().replaceScene(scene);
  return JNI_TRUE;
}

// "scaleY=…;anchor=x,y;overlay=0|1;menu=0|1" of the open scene, or "" when it is gone.
extern "C" JNIEXPORT jstring JNICALL Java_surfacetest_SurfaceTest_sceneState(JNIEnv* env, jclass) {
  char state[128] = "";
  if (AdvertisedScene* scene = advertised.get()) {
    std::snprintf(state, sizeof state, "scaleY=%g;anchor=%g,%g;overlay=%d;menu=%d", scene->scaleY(),
                  scene->anchorPoint().x, scene->anchorPoint().y, scene->overlayBg.get() ? 1 : 0,
                  scene->menu->isEnabled() ? 1 : 0);
  }
  return engine::utf8ToJstring(env, state).release();
}

// What the scene heard since the last call.
extern "C" JNIEXPORT jstring JNICALL Java_surfacetest_SurfaceTest_heard(JNIEnv* env, jclass) {
  std::string heard;
  if (AdvertisedScene* scene = advertised.get()) heard = std::exchange(scene->heard, {});
  return engine::utf8ToJstring(env, heard).release();
}

// "adData=…;scaleY=0|1;isOnLoading=0|1" as the store holds them.
extern "C" JNIEXPORT jstring JNICALL Java_surfacetest_SurfaceTest_stored(JNIEnv* env, jclass) {
  const std::string stored = "adData=" + std::to_string(StoredKeys::kAdData.read()) +
                             ";scaleY=" + (StoredKeys::kScaleY.read() ? "1" : "0") +
                             ";isOnLoading=" + (StoredKeys::kIsOnLoading.read() ? "1" : "0");
  return engine::utf8ToJstring(env, stored).release();
}

extern "C" JNIEXPORT jdouble JNICALL Java_surfacetest_SurfaceTest_gameTime(JNIEnv*, jclass) {
  return engine::SceneManager::instance().time();
}
