#pragma once

#include "app/LayerFactory.h"
#include "app/SoundButton.h"
#include "app/loadAd.h"
#include "engine/base/Ref.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/MainMenuCharacters.h"

// The title screen: an animated kitchen with the two characters, the cake, the floating
// title, rippling water and balloons; play leads to the shop, more fun to the maker's store
// page. It hosts the house-ad panel, which owns the back key here.
class MainMenu : public loadAd {
 public:
  static constexpr const char* kClassName = "MainMenu";
  static constexpr const char* kMakerPage = "market://search?q=pub:Vexmorrow";

  static MainMenu* create() { return LayerFactory<MainMenu>::create(); }
  static engine::Scene* createScene() { return LayerFactory<MainMenu>::createScene(); }

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;
  void onTouchCancelled(engine::Touch& touch) override;

  // Both buttons: the scene's own loops and every effect stop, then more fun opens the
  // maker's page or play squashes the button and leaves for the shop with input gone.
  void eventHandler(engine::MenuItem* sender);

  // Made at creation and placed on entering, so held until then.
  engine::RefPtr<engine::Sprite> background;
  engine::RefPtr<engine::Sprite> waterSprite;
  engine::RefPtr<engine::GridNode> waterGrid;
  engine::RefPtr<engine::Menu> menuMenu;
  engine::MenuItemImage* playButton = nullptr;
  engine::MenuItemImage* moreFunButton = nullptr;
  SoundButton soundButton;
  MainMenuCharacters characters;

  engine::Sprite* playPressedImage = nullptr;
  engine::ParticleSystem* bubbleParticle = nullptr;
  engine::ParticleSystem* tapParticle = nullptr;
  engine::Sprite* titleSprite = nullptr;
  engine::Sprite* tableSprite = nullptr;

 private:
  friend LayerFactory<MainMenu>;
  MainMenu() = default;

  void makeButtons();
  void addKitchen();
  void addBubbles();
  void addCake();
  void addTitle();
  void placeButtons();
  void dropTitle();
  void leaveForTheShop();
};
