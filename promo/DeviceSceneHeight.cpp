/*
 * Works out how far a scene must shrink vertically to leave room for a banner, with both heights
 * in device pixels. A missing view gives height 0, which in turn gives scale 1, so callers need no
 * check of their own.
 */
#include "promo/DeviceSceneHeight.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

int deviceSceneHeight() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  if (!manager.view()) return 0;
  // The fraction is dropped: a scale of 1.5 and a design height of 960 give 1440.
  return static_cast<int>(manager.view()->scaleY() * manager.designSize().height);
}

float bannerSceneScale(int bannerHeight, int deviceHeight) {
  // No height to divide by: leave the layer as it is.
  if (deviceHeight <= 0) return 1.0f;
  // A banner of 144 on a device height of 1440 gives 1 - 0.1 = 0.9.
  return 1.0f - static_cast<float>(bannerHeight) / static_cast<float>(deviceHeight);
}

float loggedBannerSceneScale(const char* module, int bannerHeight) {
  const int deviceHeight = deviceSceneHeight();
  engine::logMessage(engine::LogPriority::Info, module, "ad size form java %f",
                     static_cast<float>(bannerHeight));
  engine::logMessage(engine::LogPriority::Info, module, "device scene height %d", deviceHeight);
  const float scale = bannerSceneScale(bannerHeight, deviceHeight);
  engine::logMessage(engine::LogPriority::Info, module, "scale of scene %f", scale);
  return scale;
}
