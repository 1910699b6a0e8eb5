#pragma once

#include <array>
#include <string>

#include "app/LayerFactory.h"
#include "steps/KnifeCut.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

// The strawberry cream: the board on the table, three strawberries on it one at a time, the
// knife cuts them in three taps, the cream goes into the bowl, the cut strawberries slide in
// and the blender whips it pink.
class GamePlaySceneStrawberry : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kStrawberry;
  static const StepSceneDescription kDescription;
  static constexpr int kBerries = 3;
  static std::string berryImage(int berry);

  static GamePlaySceneStrawberry* create() {
    return LayerFactory<GamePlaySceneStrawberry>::create();
  }
  static engine::Scene* createScene() {
    return LayerFactory<GamePlaySceneStrawberry>::createScene();
  }

  ToolSlot& boardTool() { return toolSlots[0]; }
  ToolSlot& berryTool() { return toolSlots[1]; }
  ToolSlot& knifeTool() { return toolSlots[2]; }
  ToolSlot& creamTool() { return toolSlots[3]; }
  ToolSlot& blenderTool() { return toolSlots[4]; }

  engine::Sprite* cuttingBoard = nullptr;
  engine::Sprite* creamBowl = nullptr;
  engine::Sprite* cream = nullptr;
  engine::Sprite* fruitBowl = nullptr;
  engine::Sprite* cutPlate = nullptr;
  std::array<engine::Sprite*, kBerries> berriesOnBoard{};
  std::array<engine::Sprite*, 2 * kBerries> pieces{};
  KnifeCut knife{{[this](int cut) { chop(cut); }, [this](int cut) { revealCut(cut); },
                  [this](int cut) { cutDone(cut); }}};
  // The strawberry the next drag puts on the board; kBerries once all three are there.
  int pendingBerry = 0;
  bool plateReady = false;

 private:
  friend LayerFactory<GamePlaySceneStrawberry>;
  GamePlaySceneStrawberry();

  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;

  engine::Sprite* addProp(const char* image, engine::Vec2 position, int z, uint8_t opacity);
  ToolSlot* heldTool();
  void pickBerry();
  void drop(ToolSlot& tool);
  void placeBoard();
  void placeBerry();
  void layKnife();
  void chop(int cut);
  void revealCut(int cut);
  void cutDone(int cut);
  void plateTheCut();
  void pourCream();
  void slidePlateIn();
  void blend();
  void whip();
  void finishCream();
};
