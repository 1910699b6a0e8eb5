#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/ChoicePreview.h"
#include "steps/PartyCake.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class Sprite;
}  // namespace engine

// The dressed cake goes into a gift box: the player puts the box on the table, calls the cake
// in and taps it, so that it drops into the box and the flaps close; then the box is wrapped,
// given a card and tied with a ribbon. The first ribbon completes the step.
class GamePlayScenePacking : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kPacking;
  static const StepSceneDescription kDescription;
  static constexpr engine::Vec2 kCakeOffStage{-120, 280};
  static constexpr engine::Vec2 kCakeWaiting{100, 246.5f};
  static constexpr engine::Vec2 kCakeInTheBox{343.5f, 286.5f};
  static constexpr float kCakeScale = 0.5f;
  // From the tap on the cake: it rises, crosses and drops in by 2 s, the flaps close from
  // 3.5 s, the tools leave at 6 s and the lists grow from 7.5 s.
  static constexpr double kFlapsAt = 3.5;
  static constexpr double kListsAt = 7.5;
  static constexpr int kColourList = 1;
  static constexpr int kCardList = 2;
  static constexpr int kRibbonList = 3;

  static GamePlayScenePacking* create() { return LayerFactory<GamePlayScenePacking>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlayScenePacking>::createScene(); }

  ToolSlot& boxTool() { return toolSlots[0]; }
  ToolSlot& cakeCall() { return toolSlots[1]; }
  // The box's part that the list kind (1 to 3) dresses, and the preview flying it in.
  engine::Sprite* boxPart(int kind) const { return boxParts_[kind - 1]; }
  const ChoicePreview& preview(int kind) const { return previews_[kind - 1]; }

  PartyCake cake;
  engine::Sprite* boxBack = nullptr;
  engine::Sprite* boxFront = nullptr;
  engine::Sprite* lowerShelf = nullptr;
  bool cakeMayBeTapped = false;
  bool firstRibbon = true;

 private:
  friend LayerFactory<GamePlayScenePacking>;
  GamePlayScenePacking() : StepScene(kDescription) {}

  void setUpToolbar() override;
  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;
  void applyChoice(int kind, int choice) override;

  void addBoxPieces();
  void putBoxOnTable();
  void callCake();
  void dropCakeIntoBox();
  void showLists();

  std::array<engine::Sprite*, 3> boxParts_{};
  std::array<ChoicePreview, 3> previews_;
};
