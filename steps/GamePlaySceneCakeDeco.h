#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/PartyCake.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class Sprite;
}  // namespace engine

// The finished cake on the table, dressed from four lists: its stand, the cream of each tier
// and the candle. Each choice flies onto the cake, takes the place of its part there and is
// stored for the later scenes. There is nothing to win: the player goes on whenever the cake
// pleases them.
class GamePlaySceneCakeDeco : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kCakeDeco;
  static const StepSceneDescription kDescription;
  static constexpr engine::Vec2 kCakePosition{320, 280};
  static constexpr engine::Vec2 kPreviewParked{640, 480};
  static constexpr engine::Vec2 kPreviewLanding{320, 200};
  // The preview flies for 0.5 s and rests as long before the cake takes it.
  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kRestSeconds = 0.5;

  static GamePlaySceneCakeDeco* create() { return LayerFactory<GamePlaySceneCakeDeco>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneCakeDeco>::createScene(); }

  // The part that list kind (1 to 4) dresses.
  static PartyCake::Part partOfList(int kind);
  engine::Sprite* preview(PartyCake::Part part) const;

  PartyCake cake;

 private:
  friend LayerFactory<GamePlaySceneCakeDeco>;
  GamePlaySceneCakeDeco() : StepScene(kDescription) {}

  void addBackdrop() override;
  void addProps() override;
  void applyChoice(int kind, int choice) override;

  void putOnCake(PartyCake::Part part, int choice);

  // One per part, so that two choices in flight land each on its own.
  std::array<engine::Sprite*, 4> previews_{};
};
