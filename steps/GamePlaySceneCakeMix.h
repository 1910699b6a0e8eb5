#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

struct ToolPour;

// The second step: the batter. Flour, sugar, an egg, three fruit flavours, water and the
// blender go into the one mixing bowl in that order, and the bowl fills a little each time.
class GamePlaySceneCakeMix : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kCakeMix;
  static const StepSceneDescription kDescription;
  static constexpr int kFruitPasses = 3;

  static GamePlaySceneCakeMix* create() { return LayerFactory<GamePlaySceneCakeMix>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneCakeMix>::createScene(); }

  enum Tool { kFlour, kSugar, kEgg, kFruit, kWater, kBlender };
  ToolSlot& tool(Tool which) { return toolSlots[which]; }
  // The frame's hint hand over the bowl is where every tool is dropped.
  engine::Sprite* bowlHand() const { return hintHand; }

  engine::Sprite* mixingBowl = nullptr;
  engine::Sprite* bowlFlour = nullptr;
  engine::Sprite* bowlEgg = nullptr;
  std::array<engine::Sprite*, kFruitPasses> bowlFruits{};
  engine::Sprite* bowlWater = nullptr;
  engine::Sprite* bowlBatter = nullptr;
  // The fruit flavour that the next fruit drop brings, 1 to 3.
  int fruitPass = 1;

 private:
  friend LayerFactory<GamePlaySceneCakeMix>;
  GamePlaySceneCakeMix() : StepScene(kDescription) {}

  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;

  void addBowl();
  void drop(Tool which);
  void pour(Tool which, const ToolPour& stage, Tool next);
  void crackEgg();
  void addFruit();
  void blend();
  void mixed();
  void sendHome(Tool which, bool pulsing = false);
  void openNext(Tool next);
};
