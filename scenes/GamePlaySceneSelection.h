#pragma once

#include <array>

#include "app/LayerFactory.h"
#include "app/SoundButton.h"
#include "app/loadAd.h"
#include "engine/base/Ref.h"

namespace engine {
class Button;
class Menu;
class MenuItem;
class MenuItemImage;
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

// The step map: an animated landscape with a road through ten numbered stops. Touching a
// stop drives its vehicle, bursts the marker on it and, two seconds later, opens that step.
// Every step is open at any time; the map reads no progress.
class GamePlaySceneSelection : public loadAd {
 public:
  static constexpr const char* kClassName = "GamePlaySceneSelection";
  static constexpr const char* kMapFile = "SelectionScene.csb";
  static constexpr int kSteps = 10;
  static constexpr float kStepDelay = 2.0f;

  // The scene each stop opens, by step index (button number - 1).
  static const std::array<const char*, kSteps> kStepScenes;
  // The wheelie of "Layer1.csb" for these steps' vehicles, the bouncing "Layer.csb" for the rest.
  static bool drivesWithWheelie(int stepIndex);

  static GamePlaySceneSelection* create() { return LayerFactory<GamePlaySceneSelection>::create(); }
  static engine::Scene* createScene() {
    return LayerFactory<GamePlaySceneSelection>::createScene();
  }

  bool init() override;
  void onEnter() override;
  // Home: back to the main menu.
  void eventHandler(engine::MenuItem* sender);
  // A stop's button: the first touch of any of them picks that step; input closes.
  void stepButtonTouched(int number, engine::Button* button);

  int selectedStep = 0;
  bool carPending = true;
  engine::MenuItemImage* homeButton = nullptr;
  SoundButton soundButton;
  engine::Menu* mapMenu = nullptr;
  engine::Node* mapNode = nullptr;
  // The file's timelines, all run on mapNode: [5] zooms in once, [1] to [3] play the clouds,
  // trees and shade of the 15 s cycle, [6] loops the general animation; [0] and [4] are only
  // attached.
  std::array<engine::Timeline*, 7> mapTimelines{};
  engine::ParticleSystem* markerParticle = nullptr;
  // The drive of the vehicle on show: "car1" until a stop is touched, then that stop's.
  engine::WeakHandle<engine::Timeline> vehicleDrive;
  engine::Sprite* flyerA = nullptr;
  engine::Sprite* flyerB = nullptr;

 private:
  friend LayerFactory<GamePlaySceneSelection>;
  GamePlaySceneSelection() = default;

  void makeMenu();
  void addMap();
  void startCycles();
  void addMarker();
  void driveFirstVehicle();
  void listenToStepButtons();
  engine::Node* mainBg() const;
  engine::Node* vehicle(int number) const;
  void drive(engine::Node* car, int stepIndex);
};
