#pragma once

#include <array>
#include <string>

#include "app/LayerFactory.h"
#include "app/Music.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
class SpriteFrameCache;
}  // namespace engine

// The coin overlay of a rewarding scene: a basket with the total on its bar, a spinning coin
// that flies into the basket when coins are earned, and a popup that shows the total in big
// digits. The total lives in "totalCoins"; every file is under "coins/".
class Coins : public engine::Layer, public Music {
 public:
  static constexpr int kDigitRows = 3;

  static Coins* createCoins() { return LayerFactory<Coins>::create(); }

  bool init() override;

  void setTotalCoins(int total);
  void setSceneCoins(int coins);
  void setBucketPosition(engine::Vec2 position);
  void setLevel(int level);
  // Adds n to both counts and flies a coin into the basket.
  void updateCoins(int n);
  void showScore();
  void showScore(float delay);

  // Where a score digit of the row stands when it is not moved for a short total.
  engine::Vec2 digitHomePosition(int row) const;

  engine::Size visibleSize;
  int coinTotal = 0;
  int sceneCoins = 0;
  int levelNumber = 0;
  engine::Label* coinLabel = nullptr;
  engine::Sprite* coinPopup = nullptr;
  engine::Sprite* coinBasket = nullptr;
  engine::Sprite* coinBar = nullptr;
  engine::Sprite* congratsText = nullptr;
  engine::Sprite* youEarnText = nullptr;
  // [row][value]: the images 0 to 9 for the first, second and third digit of the total.
  std::array<std::array<engine::Sprite*, 10>, kDigitRows> scoreDigitSprites{};
  // Null when the particle file cannot be read.
  engine::ParticleSystem* completionParticle = nullptr;
  std::string assetDir;
  std::string soundDir;
  float popupHoldTime = 0;
  float coinFlightTime = 0;
  engine::SpriteFrameCache* frameCache = nullptr;

 private:
  friend LayerFactory<Coins>;
  Coins() = default;
  ~Coins() override;

  void buildBasket();
  void buildPopup();
  void buildDigits();
  void flyCoin();
  // The digit values of the popup, most significant first, and how many the total has.
  std::array<int, kDigitRows> shownDigits(int& digitCount) const;
  void fadeScore(const std::array<int, kDigitRows>& digits, bool withThird, bool in);
  void placeShortScore(const std::array<int, kDigitRows>& digits, bool shifted);
};
