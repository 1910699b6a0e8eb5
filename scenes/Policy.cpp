/*
 * Drops the cached textures, overwrites the stored settings with their launch values, and leaves
 * for the splash 0.4 seconds after the entering transition ends.
 */
#include "scenes/Policy.h"

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "scenes/Splash.h"

bool Policy::init() {
  if (!loadAd::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  // What every launch starts from, whatever the last run left.
  StoredKeys::kScaleY.write(false);
  StoredKeys::kAdData.write(0);
  // Overwritten even if a value is already stored: a run that ended with 300 coins is followed by
  // one starting at 20.
  StoredKeys::kTotalCoins.write(20);
  StoredKeys::kCurrentLevel.write(0);
  StoredKeys::kSound.write(true);
  StoredKeys::kTouchState.write(true);
  StoredKeys::kTray.write(1);
  StoredKeys::kLowerCakeLayer.write(1);
  StoredKeys::kUpperCakeLayer.write(1);
  StoredKeys::kUseCase.write(2);
  StoredKeys::kLoad.write(5);
  StoredKeys::kShow.write(1);
  return true;
}

void Policy::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  after(kHandOverDelay, [this] { leaveScene(Splash::kClassName); });
}
