#pragma once

#include <array>

#include "app/EyeLens.h"
#include "app/LayerFactory.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class MenuItemImage;
class ParticleSystem;
class Timeline;
}  // namespace engine

// The first step: the cook gets ready. The pump fills the cap, the shower washes the dirt
// off, needle and thread sew a button on, and the player dresses the cook in a cap and an
// apron, which the later steps show.
class GamePlaySceneClean : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kClean;
  static const StepSceneDescription kDescription;
  // The dirt fades by one for each move of the running shower over the cook, to this.
  static constexpr int kCleanOpacity = 50;

  static GamePlaySceneClean* create() { return LayerFactory<GamePlaySceneClean>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneClean>::createScene(); }

  ToolSlot& pumpTool() { return toolSlots[0]; }
  ToolSlot& showerTool() { return toolSlots[1]; }
  ToolSlot& needleTool() { return toolSlots[2]; }
  // The frame's hint hand marks where the needle goes.
  engine::Sprite* stitchTarget() const { return hintHand; }

  engine::Node* buddyFigure = nullptr;
  engine::Timeline* buddyTimeline = nullptr;
  EyeLens buddyEyeLens;
  engine::Sprite* pumpMachine = nullptr;
  // A child of the held shower, gone with it.
  engine::ParticleSystem* showerSpray = nullptr;
  engine::MenuItemImage* capListButton = nullptr;
  engine::MenuItemImage* apronListButton = nullptr;
  std::array<engine::Node*, 4> dirtSpots{};
  // Ring, button and the four threads.
  std::array<engine::Sprite*, 6> stitchPieces{};
  engine::Sprite* capTarget = nullptr;
  engine::ParticleSystem* dressBurst = nullptr;
  int showerMoves = 0;
  bool sprayStarted = false;
  bool firstStitchMayBeMade = false;
  bool secondStitchMayBeMade = false;
  bool apronListLocked = true;
  bool completionDone = false;

 private:
  friend LayerFactory<GamePlaySceneClean>;
  GamePlaySceneClean() : StepScene(kDescription) {}

  void startFresh() override;
  void setUpToolbar() override;
  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;
  void applyChoice(int kind, int choice) override;

  void addBuddy();
  void addStitchPieces();
  void findDirt();
  void burstDress(engine::Vec2 position);

  void startPumping();
  void slidePumpHome();
  void pickShower();
  void spray();
  void washed();
  void dropShower();
  void placeNeedle();
  void stitch(bool first);
  void sewn();
};
