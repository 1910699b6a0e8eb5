#pragma once

#include "app/LayerFactory.h"
#include "app/loadAd.h"

// The invisible first scene of every launch: puts the per-launch settings into their
// starting state and hands over to the splash.
class Policy : public loadAd {
 public:
  static constexpr const char* kClassName = "Policy";
  static constexpr float kHandOverDelay = 0.4f;

  static Policy* create() { return LayerFactory<Policy>::create(); }
  static engine::Scene* createScene() { return LayerFactory<Policy>::createScene(); }

  bool init() override;
  void onEnterTransitionDidFinish() override;

 private:
  friend LayerFactory<Policy>;
  Policy() = default;
};
