#pragma once

#include "app/LayerFactory.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class MenuItemImage;
}  // namespace engine

// The fourth step: baking. The melted chocolate goes from the pan into a bowl, the batter
// from the bowl into the mould, the mould into the microwave, and the baked cake comes out;
// only then may the player choose the mould's colour and a sticker, and the first sticker
// ends the step.
class GamePlaySceneBake : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kBake;
  static const StepSceneDescription kDescription;
  static constexpr int kColourList = 1;
  static constexpr int kStickerList = 2;
  // From the oven button's tap to the list buttons.
  static constexpr double kOvenSeconds = 12.3;

  static GamePlaySceneBake* create() { return LayerFactory<GamePlaySceneBake>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneBake>::createScene(); }

  ToolSlot& bowlTool() { return toolSlots[0]; }
  ToolSlot& mouldTool() { return toolSlots[1]; }
  // The frame's hint hand is where both tools are dropped.
  engine::Sprite* bakeHand() const { return hintHand; }

  engine::MenuItemImage* colourListButton = nullptr;
  engine::MenuItemImage* stickerListButton = nullptr;
  engine::Sprite* oven = nullptr;
  engine::Sprite* ovenButton = nullptr;
  engine::Sprite* ovenLight = nullptr;
  engine::Sprite* ovenDoor = nullptr;
  engine::Sprite* ovenDoorClosed = nullptr;
  engine::Sprite* chocolateBowl = nullptr;
  // The chocolate growing in the bowl; then a copy of it inside the bowl, which it carries.
  engine::Sprite* bowlChocolate = nullptr;
  engine::Sprite* cakeTin = nullptr;
  engine::Sprite* mouldBack = nullptr;
  engine::Sprite* mouldFront = nullptr;
  engine::Sprite* mouldFrontTop = nullptr;
  engine::Sprite* sticker = nullptr;
  engine::Sprite* pan = nullptr;
  engine::Sprite* panChocolate = nullptr;
  bool panMayBeTapped = false;
  bool bowlMayBeTapped = false;
  bool ovenButtonMayBeTapped = false;
  bool completionDone = false;

 private:
  friend LayerFactory<GamePlaySceneBake>;
  GamePlaySceneBake() : StepScene(kDescription) {}

  void setUpToolbar() override;
  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;
  void applyChoice(int kind, int choice) override;

  bool tapStage(engine::Vec2 point);
  void drop(ToolSlot& tool);
  void setOutBowl();
  void pourFromPan();
  void setOutMould();
  void pourBatter();
  void bake();
  void showLists();
  void moveCook(float dx);
};
