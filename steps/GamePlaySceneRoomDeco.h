#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "steps/ChoicePreview.h"
#include "steps/PartyCake.h"
#include "steps/PartyRoom.h"
#include "steps/StepScene.h"
#include "steps/StepSceneNames.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The party room: the finished cake stands on the table and the player paints the wall and picks a
// table cover, balloons and a back-wall garland from four lists. Each choice flies in as a preview
// and is put on the room with a burst; the first garland put up completes the step. The eating step
// shows the room as it was left ("KBg", "KTable", "KBalloon", "KFlag").
class GamePlaySceneRoomDeco : public StepScene {
 public:
  static constexpr const char* kClassName = StepSceneNames::kRoomDeco;
  static const StepSceneDescription kDescription;

  static GamePlaySceneRoomDeco* create() { return LayerFactory<GamePlaySceneRoomDeco>::create(); }
  static engine::Scene* createScene() { return LayerFactory<GamePlaySceneRoomDeco>::createScene(); }

  // The preview of the list kind (1..4).
  engine::Sprite* preview(int kind) const { return previews[kind - 1].sprite(); }

  PartyRoom room;
  PartyCake cake;
  // Wall, table, balloons and garland, in the order of the list tags.
  std::array<ChoicePreview, PartyRoom::kKinds> previews;
  engine::ParticleSystem* dressBurst = nullptr;
  bool completionPending = true;

 protected:
  void startFresh() override;
  void addBackdrop() override;
  void addProps() override;
  void applyChoice(int kind, int choice) override;

 private:
  friend LayerFactory<GamePlaySceneRoomDeco>;
  GamePlaySceneRoomDeco() : StepScene(kDescription) {}

  void addPreviews();
  void putOn(int kind, int choice);
};
