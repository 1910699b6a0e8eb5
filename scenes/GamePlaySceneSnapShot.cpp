#include "scenes/GamePlaySceneSnapShot.h"

#include <string>

#include "app/Coins.h"
#include "app/TopMask.h"
#include "app/exitMenu.h"
#include "common/StoredKeys.h"
#include "engine/assets/FileSystem.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "promo/DeviceSceneHeight.h"
#include "promo/SendMessageWithParams.h"
#include "scenes/MainMenu.h"

namespace {

constexpr int kPhotoZ = 0;
constexpr int kMenuZ = 5;
constexpr int kCoinsZ = 6;
// The basket has no place on the photo; only the score popup shows.
constexpr engine::Vec2 kBasketOffScreen{-654, 880};

engine::MenuItemImage* makeButton(const char* image, engine::Vec2 position,
                                  const engine::MenuItem::Callback& pressed) {
  engine::MenuItemImage* button = engine::MenuItemImage::create(image, image, pressed);
  button->setPosition(position);
  Animations::scaleUpDown(button, 0.3f, 1.1f, 1.0f);
  return button;
}

}  // namespace

bool GamePlaySceneSnapShot::init() {
  if (!loadAd::init()) return false;
  addCoins();
  makeMenu();
  addPhoto();
  engine::TextureCache::instance().removeUnusedTextures();
  if (coinsLayer) coinsLayer->showScore();
  exitMenu::addTo(this, nullptr);
  TopMask::addTo(this);
  return true;
}

void GamePlaySceneSnapShot::addCoins() {
  coinsLayer = Coins::createCoins();
  if (!coinsLayer) return;
  addChild(coinsLayer, kCoinsZ);
  coinsLayer->setLevel(1);
  coinsLayer->setBucketPosition(kBasketOffScreen);
}

void GamePlaySceneSnapShot::makeMenu() {
  const auto pressed = [this](engine::MenuItem* item) { eventHandler(item); };
  homeButton = makeButton("home.png", {84, 220}, pressed);
  saveButton = makeButton("save1.png", {84, 80}, pressed);
  replayButton = makeButton("replay.png", {84, -60}, pressed);
  replayButton->setVisible(false);
  photoMenu = engine::Menu::create({homeButton, replayButton, saveButton});
  photoMenu->setPosition(0, 0);
  addChild(photoMenu, kMenuZ);
}

// Stretched over the window, and taller by the banner's share of the screen, which the
// scene gives up to the banner when it is fitted under it.
void GamePlaySceneSnapShot::addPhoto() {
  const std::string path = engine::FileSystem::instance().writableFolder() + kPhotoFile;
  // Each party's capture replaces the last under the same name: never show a cached one.
  engine::TextureCache::instance().removeTextureForKey(path);
  photoSprite = engine::Sprite::create(path);
  photoSprite->setAnchorPoint({0, 0});
  photoSprite->setPosition(0, 0);
  addChild(photoSprite, kPhotoZ);
  const engine::Size photo = photoSprite->contentSize();
  // No photo was taken (the scene opened on its own): nothing to stretch.
  if (photo.width <= 0 || photo.height <= 0) return;
  const engine::Size window = engine::SceneManager::instance().designSize();
  const int screenHeight = deviceSceneHeight();
  const float bannerShare =
      screenHeight > 0 ? static_cast<float>(StoredKeys::kAdData.read()) / screenHeight : 0.0f;
  photoSprite->setScaleX(window.width / photo.width);
  photoSprite->setScaleY(window.height / photo.height + bannerShare);
}

void GamePlaySceneSnapShot::eventHandler(engine::MenuItem* sender) {
  if (sender == homeButton) {
    if (!leaveScene(MainMenu::kClassName)) return;
  } else {
    stopAllEffect();
  }
  sender->setEnabled(false);
  playEffect("sounds/selection.mp3", false);
  if (sender == saveButton) savePhoto();
}

// The buttons stay out of the picture; the next frame drawn is the one captured.
void GamePlaySceneSnapShot::savePhoto() {
  photoMenu->setVisible(false);
  playEffect("sounds/camera.mp3", false);
  engine::WeakHandle<GamePlaySceneSnapShot> self = this;
  engine::SceneManager::instance().captureScreen(
      [self](bool succeeded, const std::string& path) {
        if (GamePlaySceneSnapShot* scene = self.get()) scene->onScreenShot(succeeded, path);
      },
      kPhotoFile);
}

// A failed capture sends nothing and keeps the menu hidden: the back key's panel is the way out.
void GamePlaySceneSnapShot::onScreenShot(bool succeeded, const std::string&) {
  if (!succeeded) return;
  SendMessageWithParams("savePhoto", nullptr);
  photoMenu->setVisible(true);
}
