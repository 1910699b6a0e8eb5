#pragma once

#include <string>

#include "app/LayerFactory.h"
#include "app/loadAd.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The photo of the party that the eating step captured, full screen under the coin score:
// save puts it into the device's gallery once a visit, home goes back to the main menu.
class GamePlaySceneSnapShot : public loadAd {
 public:
  static constexpr const char* kClassName = "GamePlaySceneSnapShot";
  static constexpr const char* kPhotoFile = "GalleryImageName.png";

  static GamePlaySceneSnapShot* create() { return LayerFactory<GamePlaySceneSnapShot>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneSnapShot>::createScene(); }

  bool init() override;

  void eventHandler(engine::MenuItem* sender);
  void onScreenShot(bool succeeded, const std::string& path);

  engine::MenuItemImage* homeButton = nullptr;
  engine::MenuItemImage* saveButton = nullptr;
  engine::MenuItemImage* replayButton = nullptr;
  engine::Menu* photoMenu = nullptr;
  engine::Sprite* photoSprite = nullptr;

 private:
  friend LayerFactory<GamePlaySceneSnapShot>;
  GamePlaySceneSnapShot() = default;

  void addCoins();
  void makeMenu();
  void addPhoto();
  void savePhoto();
};
