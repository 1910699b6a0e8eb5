#pragma once

#include <string_view>

#include "app/Animations.h"
#include "app/Music.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Layer;
class Menu;
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace engine

// Last class of the scene base chain, from which every scene and panel derives: the
// animation helpers and scene change of Animations with the sound operations of Music, and
// the ad-loading overlay that covers a step scene while an interstitial is asked for.
class loadAd : public Animations, public Music {
 public:
  // Covers the layer (the scene itself) with the overlay and requests an interstitial; the
  // menu, when given, stays disabled until the overlay closes.
  void loadInterAd(engine::Layer* layer, engine::Menu* menu);
  void showImage();
  void returnFromAD(engine::Node* sender, void* data);
  // The platform side closed the interstitial: the overlay goes at once.
  void onCloseReturn(engine::Node* sender, void* data);

  // Leaving for the scene of that class: this scene's actions and every effect stop, no
  // event listener is left, so nothing of this scene reaches the next, and the next fades in.
  // A name that no scene has is logged and changes nothing; false then.
  bool leaveScene(std::string_view className);

  engine::WeakHandle<engine::Layer> overlayLayer;
  engine::WeakHandle<engine::Menu> overlayMenu;
  engine::WeakHandle<engine::Sprite> overlayBg;
  engine::WeakHandle<engine::Sprite> overlayStrip;
  engine::WeakHandle<engine::Sprite> overlayTextBg;
  engine::WeakHandle<engine::Sprite> overlayPub;
  engine::WeakHandle<engine::Sprite> overlayTitle;
  engine::WeakHandle<engine::ParticleSystem> overlayParticles;
  engine::WeakHandle<engine::ProgressBar> overlayProgress;
  engine::Vec2 stripPosition;
  engine::Vec2 textBgPosition;
  engine::Vec2 pubPosition;
  engine::Vec2 titlePosition;

 protected:
  loadAd() = default;

 private:
  void buildOverlay();
  void scheduleTimedClose(int loadSeconds, int showSeconds);
  void scheduleQuickClose();
  // Asks for the interstitial to be shown now; its close is answered by onCloseReturn.
  void requestShow();
  void closeOnTimer(const char* backLine);
  void removeOverlay();
};
