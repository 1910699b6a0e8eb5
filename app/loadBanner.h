#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

// First class of the scene base chain: what every scene needs to make room for a banner.
class loadBanner : public engine::Layer {
 public:
  // The layer last handed to a banner request, rescaled to leave the banner's band free.
  engine::WeakHandle<engine::Layer> bannerLayer;

 protected:
  loadBanner() = default;
};
