#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/KnifeCut.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

// The fruit topping: the board on the table, a banana cut in three taps and gathered into a
// bowl, then the same with a pineapple; the cake slides in and the player moves the toppings
// from the bowl onto it, two strawberry layers, the pineapple and the banana.
class GamePlaySceneBananaPineApple : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kBananaPineApple;
  static const StepSceneDescription kDescription;
  static constexpr int kBowlTurns = 4;
  static constexpr int kNoTurn = -1;

  static GamePlaySceneBananaPineApple* create() {
    return LayerFactory<GamePlaySceneBananaPineApple>::create();
  }
  static engine::Scene* createScene() {
    return LayerFactory<GamePlaySceneBananaPineApple>::createScene();
  }

  ToolSlot& boardTool() { return toolSlots[0]; }
  ToolSlot& bananaTool() { return toolSlots[1]; }
  ToolSlot& knifeTool() { return toolSlots[2]; }
  ToolSlot& bowlTool() { return toolSlots[3]; }
  ToolSlot& pineappleTool() { return toolSlots[4]; }

  // A fruit as it lies on the board, and the two slices the knife leaves.
  struct Fruit {
    engine::Sprite* whole = nullptr;
    engine::Sprite* firstSlice = nullptr;
    engine::Sprite* secondSlice = nullptr;
  };
  enum FruitPass { kBanana, kPineapple };

  engine::Sprite* cuttingBoard = nullptr;
  engine::Sprite* cake = nullptr;
  // Strawberry layers 1 and 2, the pineapple and the banana, as they go on.
  std::array<engine::Sprite*, kBowlTurns> cakeToppings{};
  engine::Sprite* bowl = nullptr;
  // The strawberries, the pineapple and the banana in the bowl, children of the bowl.
  std::array<engine::Sprite*, 3> bowlPieces{};
  std::array<Fruit, 2> fruits{};
  KnifeCut knife{{[this](int cut) { chop(cut); }, [this](int cut) { revealCut(cut); },
                  [this](int cut) { cutDone(cut); }}};
  FruitPass pass = kBanana;
  // The topping a touch anywhere picks now, or none.
  int bowlTurn = kNoTurn;
  bool bowlPieceHeld = false;

 private:
  friend LayerFactory<GamePlaySceneBananaPineApple>;
  GamePlaySceneBananaPineApple();

  void addBackdrop() override;
  void addProps() override;
  void touchDown(engine::Vec2 point) override;
  void touchMove(engine::Vec2 point) override;
  void touchUp(engine::Vec2 point) override;

  engine::Sprite* addHidden(engine::Node* parent, const char* image, engine::Vec2 position);
  void addFruit(FruitPass fruit, const char* folder, std::array<engine::Vec2, 3> places);
  ToolSlot* heldTool();
  void drop(ToolSlot& tool);
  void layBoard();
  void layBanana();
  void layKnife();
  void chop(int cut);
  void revealCut(int cut);
  void cutDone(int cut);
  void knifeDone();
  void gather();
  void clearTable();
  void bringCake();
  void layPineapple();

  engine::Sprite* currentBowlPiece() const;
  void pickBowlPiece();
  void dropBowlPiece();
  void offerBowlPiece(int turn, float pulseTime = 0.15f);
  void topped();
};
