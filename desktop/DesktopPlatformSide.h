#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "promo/PlatformSide.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace runner {

// The runner's stand-in for the Java side around the game, answering like an ad network on
// the stepped clock: each outgoing message goes into the trace as a "message" event, and the
// answers it calls for are delivered through the game's native entry before a later frame.
// Installed while it lives.
class DesktopPlatformSide : public PlatformSide {
 public:
  struct Answers {
    int bannerHeight = 100;
    double interstitialCloseSeconds = 3;
    bool interstitialCloses = true;
  };
  static constexpr double kAnswerDelay = 0.5;

  explicit DesktopPlatformSide(Answers answers);
  ~DesktopPlatformSide() override;
  DesktopPlatformSide(const DesktopPlatformSide&) = delete;
  DesktopPlatformSide& operator=(const DesktopPlatformSide&) = delete;

  void receiveMessage(const std::string& message) override;
  // Delivers the answers that are due by now; called before each frame.
  void beforeFrame();

  bool isBannerShown() const { return bannerShown_; }
  bool isInterstitialShown() const { return interstitialShown_; }
  // What is drawn over the game: the banner strip, then the interstitial card.
  engine::Node* overlay() const { return overlay_.get(); }

 private:
  struct Pending {
    double due;
    std::string envelope;
    bool closesInterstitial;
  };
  void answerLater(double delay, const std::string& envelope, bool closesInterstitial = false);
  void savePhoto();
  // Lays out the banner strip over the band the game leaves free and the full-window card.
  void updateOverlay();

  Answers answers_;
  std::vector<Pending> pending_;
  bool bannerShown_ = false;
  bool interstitialShown_ = false;
  // Drawn over the game by the scene manager, as the Java side's views lie over its surface.
  engine::RefPtr<engine::Node> overlay_;
  engine::Sprite* bannerStrip_ = nullptr;
  engine::Sprite* interstitialCard_ = nullptr;
};

}  // namespace runner
