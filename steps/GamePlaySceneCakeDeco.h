#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/ChoicePreview.h"
#include "steps/PartyCake.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

// The finished cake on the table, dressed from four lists: its stand, the cream of each tier
// and the candle. Each choice flies onto the cake, takes the place of its part there and is
// stored for the later scenes. There is nothing to win: the player goes on whenever the cake
// pleases them.
class GamePlaySceneCakeDeco : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kCakeDeco;
  static const StepSceneDescription kDescription;
  static constexpr engine::Vec2 kCakePosition{320, 280};
  static constexpr engine::Vec2 kPreviewLanding{320, 200};

  static GamePlaySceneCakeDeco* create() { return LayerFactory<GamePlaySceneCakeDeco>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneCakeDeco>::createScene(); }

  // The part that list kind (1 to 4) dresses.
  static PartyCake::Part partOfList(int kind);
  const ChoicePreview& preview(PartyCake::Part part) const;

  PartyCake cake;

 private:
  friend LayerFactory<GamePlaySceneCakeDeco>;
  GamePlaySceneCakeDeco() : StepScene(kDescription) {}

  void addBackdrop() override;
  void addProps() override;
  void applyChoice(int kind, int choice) override;

  void putOnCake(PartyCake::Part part, int choice);

  std::array<ChoicePreview, 4> previews_;
};
