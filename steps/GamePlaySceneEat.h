#pragma once

#include <array>
#include <string>

#include "app/LayerFactory.h"
#include "steps/PartyCake.h"
#include "steps/PartyRoom.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class Sprite;
}  // namespace engine

// The last step, in the room as the party room left it: seven side orders are dragged onto
// the table one after another (the first brings the packed box, tapped open to show the
// cake), then five taps of the eat button let the guest eat. Next takes the party's photo
// into "GalleryImageName.png" and opens the photo scene.
class GamePlaySceneEat : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kEat;
  static const StepSceneDescription kDescription;
  static constexpr int kSideOrders = 7;
  static constexpr int kDishes = 6;
  static constexpr int kEatStages = 5;
  // From the tap on the box to the cake standing in its place.
  static constexpr double kBoxOpenSeconds = 1.5;
  // The layer of the box's lid, the dishes and the eating items, over the cake.
  static constexpr int kFrontZ = 11;
  // The side orders and the eat button pulse more slowly than a kitchen tool.
  static constexpr float kSlowPulse = 0.3f;

  static GamePlaySceneEat* create() { return LayerFactory<GamePlaySceneEat>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneEat>::createScene(); }

  void eventHandler(engine::MenuItem* sender) override;
  void onScreenShot(bool succeeded, const std::string& path);

  PartyRoom room;
  PartyCake cake;
  engine::Sprite* sideOrderPanel = nullptr;
  engine::Sprite* boxBack = nullptr;
  engine::Sprite* boxLid = nullptr;
  std::array<engine::Sprite*, kDishes> sideDishes{};
  engine::Sprite* eatButton = nullptr;
  std::array<engine::Sprite*, 2> eatItems{};
  engine::Sprite* eatSpoon = nullptr;
  engine::Sprite* eatSmallDish = nullptr;
  engine::Sprite* photoFrame = nullptr;
  bool boxTappable = false;
  // The eating stage the eat button opens next, 1..5; 0 while none is open.
  int eatStage = 0;

 protected:
  void addBackdrop() override;
  void addProps() override;
  void toolsPlaced() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;

 private:
  friend LayerFactory<GamePlaySceneEat>;
  GamePlaySceneEat() : StepScene(kDescription) {}

  void addBoxAndDishes();
  void addEatingItems();
  void dropSideOrder(int slot);
  void serveBox();
  void serveDish(int slot);
  void openBox();
  void eat();
  void stageEaten(int stage);
  void finishParty();
  void takePhoto();
  void hideForPhoto();
  // Shows the slot's sprite, free to be picked and pulsing.
  void invite(int slot, float pulseTime);
};
