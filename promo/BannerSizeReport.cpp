/*
 * Reads the banner height from a JSON string, stores it along with a flag, logs the resulting
 * scene scale and sends "hideAd". A null or any other JSON type is refused before anything is
 * stored.
 */
#include "promo/BannerSizeReport.h"

#include <cstdlib>

#include "common/StoredKeys.h"
#include "engine/base/Log.h"
#include "promo/DeviceSceneHeight.h"
#include "promo/SendMessageWithParams.h"

void reportBannerSize(json_t* bundleId) {
  if (!json_is_string(bundleId)) {
    engine::logMessage(engine::LogPriority::Warn, "bridge",
                       "bundleid is not a string; banner report ignored");
    return;
  }
  // Like atoi, without its undefined result for a number out of range.
  long parsed = std::strtol(json_string_value(bundleId), nullptr, 10);
  // 1000000 is kept and 1000001 becomes 0; text without a leading number gives 0 as well.
  int height = parsed > 1000000 || parsed < -1000000 ? 0 : static_cast<int>(parsed);
  StoredKeys::kAdData.write(height);
  StoredKeys::kScaleY.write(true);
  loggedBannerSceneScale("bridge", height);
  SendMessageWithParams("hideAd", nullptr);
  engine::logMessage(engine::LogPriority::Info, "bridge", "breaked here");
}
