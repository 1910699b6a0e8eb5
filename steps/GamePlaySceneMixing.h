#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/KnifeCut.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// The third step: melted chocolate. The board comes out, the bar is cut in three, the stove
// is lit under the pan, water goes in, then the cut chocolate, and the spoon stirs it until
// it has melted.
class GamePlaySceneMixing : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kMixing;
  static const StepSceneDescription kDescription;
  static constexpr int kPieces = 3;

  static GamePlaySceneMixing* create() { return LayerFactory<GamePlaySceneMixing>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneMixing>::createScene(); }

  enum Tool { kTray, kChocolate, kKnife, kStove, kJug, kSpoon };
  ToolSlot& tool(Tool which) { return toolSlots[which]; }
  // The frame's hint hand is where every tool is dropped.
  engine::Sprite* workHand() const { return hintHand; }

  engine::Sprite* sideBowl = nullptr;
  engine::Sprite* stove = nullptr;
  engine::Sprite* stoveKnob = nullptr;
  engine::Sprite* pan = nullptr;
  engine::Sprite* panWater = nullptr;
  engine::Sprite* meltedChocolate = nullptr;
  engine::Sprite* cutChocolate = nullptr;
  engine::Sprite* cuttingBoard = nullptr;
  engine::Sprite* boardChocolate = nullptr;
  std::array<engine::Sprite*, kPieces> chocolatePieces{};
  // A child of the stove, lit by the knob.
  engine::ParticleSystem* flame = nullptr;
  KnifeCut knife{{[this](int cut) { chop(cut); }, [this](int cut) { showCut(cut); },
                  [this](int cut) { cutDone(cut); }}};
  bool knobMayBeTurned = false;
  bool cutChocolateMayBeTapped = false;

 private:
  friend LayerFactory<GamePlaySceneMixing>;
  GamePlaySceneMixing() : StepScene(kDescription) {}

  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;

  bool tapStage(engine::Vec2 point);
  void drop(Tool which);
  void afterSettling(std::function<void()> step);
  void placeKnife();
  void chop(int cut);
  void showCut(int cut);
  void cutDone(int cut);
  void lightStove();
  void turnKnob();
  void tipChocolateIn();
  void stir();
  void melted();
  void sendHome(Tool which);
};
