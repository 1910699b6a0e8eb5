#pragma once

#include "app/CharacterRig.h"
#include "app/LayerFactory.h"
#include "app/SoundButton.h"
#include "app/loadAd.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The cake shop between the main menu and the step map: the two characters walk to the
// counter and greet the player in two speech bubbles, then next bobs. It sells nothing and
// stores nothing but the sound switch; home and next work from the first moment.
class GamePlaySceneShop : public loadAd {
 public:
  static constexpr const char* kClassName = "GamePlaySceneShop";
  static constexpr float kBubbleDelay = 2.0f;

  static GamePlaySceneShop* create() { return LayerFactory<GamePlaySceneShop>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneShop>::createScene(); }

  bool init() override;
  void onEnterTransitionDidFinish() override;
  bool onTouchBegan(engine::Touch& touch) override;

  // Home back to the main menu, next on to the step map; next squashes during the fade.
  void eventHandler(engine::MenuItem* sender);

  engine::MenuItemImage* homeButton = nullptr;
  engine::MenuItemImage* nextButton = nullptr;
  SoundButton soundButton;
  engine::Menu* shopMenu = nullptr;
  engine::Sprite* background = nullptr;
  CharacterRig characterA;
  CharacterRig characterB;
  engine::Sprite* counter = nullptr;
  engine::Sprite* speechBubble = nullptr;

 private:
  friend LayerFactory<GamePlaySceneShop>;
  GamePlaySceneShop() = default;

  void makeMenu();
  void addShop();
  void greet();
  void walkIn();
};
