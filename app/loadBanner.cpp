/*
 * Makes room for a banner by shrinking a layer vertically once the stored keys hold a height.
 * Until then loadBannerAd keeps the layer in bannerLayer, and setScale asks the platform side for
 * a banner and registers returnFromBanner for the answer. The scale factor is derived from the
 * stored ad data, and stretchBack sets a layer back to 1.
 */
#include "app/loadBanner.h"

#include "common/StoredKeys.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "promo/DeviceSceneHeight.h"
#include "promo/NDKHelper.h"
#include "promo/SendMessageWithParams.h"

void loadBanner::loadBannerAd(engine::Layer* layer) {
  if (!StoredKeys::kScaleY.read()) {
    bannerLayer = layer;
    setScale();
  } else {
    setSceneScale(layer);
  }
}

void loadBanner::setScale() {
  auto* params = engine::DictionaryObject::create();
  params->set("bundleid", engine::StringObject::create("loadADMob"));
  SendMessageWithParams("loadAdMobBanner", params);
  // The answer is called as a loadBanner member, so only a loadBanner may receive it.
  auto* target = dynamic_cast<loadBanner*>(bannerLayer.get());
  // Clearing the group first keeps repeated requests from piling up receivers.
  NDKHelper::RemoveSelectorsInGroup("bannerSel");
  NDKHelper::AddSelector("bannerSel", "returnFromBanner",
                         static_cast<SEL_CallFuncND>(&loadBanner::returnFromBanner),
                         target ? target : this);
}

void loadBanner::setSceneScale(engine::Layer* layer) {
  const bool heightKnown = StoredKeys::kScaleY.read();
  const bool bannerAllowed = StoredKeys::kBannerAllowed.read();
  if (!heightKnown) {
    if (bannerAllowed) {
      bannerLayer = layer;
      setScale();
    }
    return;
  }
  SendMessageWithParams("showAd", nullptr);
  const float scale = loggedBannerSceneScale("banner", StoredKeys::kAdData.read());
  if (!layer) {
    engine::logMessage(engine::LogPriority::Warn, "banner", "no layer to fit under the banner");
    return;
  }
  // Scaling about the bottom left corner keeps the bottom edge in place: at 0.9 a layer 960 high
  // ends at 864, leaving 96 at the top.
  layer->setAnchorPoint({0, 0});
  layer->setScaleY(scale);
}

void loadBanner::stretchBack(engine::Layer* layer) {
  if (layer) layer->setScaleY(1.0f);
}

void loadBanner::returnFromBanner(engine::Node*, void*) {}
