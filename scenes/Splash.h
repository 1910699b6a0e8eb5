#pragma once

#include "app/LayerFactory.h"
#include "app/loadAd.h"
#include "engine/base/Ref.h"

namespace engine {
class ParticleSystem;
class Timeline;
}  // namespace engine

// The maker's splash: the animated studio logo with its jingle and podium burst, while the
// promotion fetch starts; five seconds after its creation it asks for the main menu, which
// follows a second later.
class Splash : public loadAd {
 public:
  static constexpr const char* kClassName = "Splash";
  static constexpr float kRequestDelay = 5.0f;
  static constexpr float kChangeDelay = 1.0f;
  static constexpr float kJingleDelay = 1.0f;
  static constexpr float kJingleTail = 1.66f;

  static Splash* create() { return LayerFactory<Splash>::create(); }
  static engine::Scene* createScene() { return LayerFactory<Splash>::createScene(); }

  bool init() override;
  void onEnterTransitionDidFinish() override;
  // Starts the one change to the main menu, a second later; further calls do nothing.
  void loadNextScene();

  engine::Node* splashNode = nullptr;
  engine::WeakHandle<engine::Timeline> splashTimeline;
  engine::ParticleSystem* podiumParticle = nullptr;
  bool nextSceneRequested = false;

 private:
  friend LayerFactory<Splash>;
  Splash() = default;

  void resetPromotionSettings();
  void addPodiumParticle();
  void addLogo();
  void scheduleNextSceneRequest();
};
