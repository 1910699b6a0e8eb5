#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

// First class of the scene base chain: what every scene needs to make room for a banner.
class loadBanner : public engine::Layer {
 public:
  // The layer last handed to a banner request, rescaled to leave the banner's band free.
  engine::WeakHandle<engine::Layer> bannerLayer;

  // Fits the layer under a known banner, or requests one first.
  void loadBannerAd(engine::Layer* layer);
  // Asks the platform side for a banner; its answer reports the banner's height.
  void setScale();
  // Squeezes the layer toward the bottom so the banner's band stays free at the top and shows
  // the banner; before any height is known, requests a banner if scenes may.
  void setSceneScale(engine::Layer* layer);
  static void stretchBack(engine::Layer* layer);
  // The answer to the request; its height, when it carries one, is handled by the bridge.
  void returnFromBanner(engine::Node* sender, void* data);

 protected:
  loadBanner() = default;
};
