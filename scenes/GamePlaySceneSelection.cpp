/*
 * Builds a map from a scene file, keeps it moving with two endless action cycles and turns a touch
 * on a stop into a delayed scene change. In init the map has to be attached before the cycles,
 * marker, vehicle and listeners, because these look up their nodes in it; a node that is not found
 * only drops its own part. A touch stores the stop's index, which picks the vehicle's drive at
 * once and the scene when the delay ends. The listeners are removed in the same touch, so no
 * second stop can be chosen meanwhile.
 */
#include "scenes/GamePlaySceneSelection.h"

#include <string>

#include "app/TopMask.h"
#include "app/exitMenu.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/MainMenu.h"
#include "steps/StepSceneNames.h"

namespace {

// The map's child with this tag holds the vehicles, named "car" plus the stop's number.
constexpr int kVehiclesTag = 2;
constexpr const char* kBounceFile = "Layer.csb";
constexpr const char* kWheelieFile = "Layer1.csb";
constexpr const char* kFlyerFrames = "2 map/anim/";

// Points in the parent's coordinates; start is also where the sprite is placed. Both curves below
// end at a negative x, left of the parent's origin.
struct FlyerPath {
  engine::Vec2 start;
  engine::Vec2 control;
  engine::Vec2 end;
};
constexpr FlyerPath kFlyerAPath{{516, 522}, {316, 694}, {-36, 752}};
constexpr FlyerPath kFlyerBPath{{208, 156}, {234, 338}, {-34, 526}};

// A fresh flyer in place of the last one, flapping along its curve in 4 s.
void launchFlyer(engine::Node* parent, engine::Sprite*& flyer, const FlyerPath& path) {
  // The previous flyer stays at the end of its curve until this call. A flyer's turn comes every
  // 12 s and its flight takes 4 s, so none is removed in mid-air.
  if (flyer) flyer->removeFromParent();
  engine::Sprite* sprite = engine::Sprite::create(std::string(kFlyerFrames) + "0.png");
  sprite->setPosition(path.start);
  parent->addChild(sprite);
  flyer = sprite;
  Animations::playAnimation(sprite, 3, kFlyerFrames, 0.2f, -1, false);
  sprite->runAction(engine::BezierTo::create(4, {path.start, path.control, path.end}));
}

}  // namespace

// The order is binding: the button numbered n opens entry n - 1. Moving an entry also means
// adapting drivesWithWheelie, which picks by the same index.
const std::array<const char*, GamePlaySceneSelection::kSteps> GamePlaySceneSelection::kStepScenes{
    StepSceneNames::kClean,           StepSceneNames::kCakeMix,
    StepSceneNames::kMixing,          StepSceneNames::kBake,
    StepSceneNames::kStrawberry,      StepSceneNames::kCakeDeco,
    StepSceneNames::kBananaPineApple, StepSceneNames::kPacking,
    StepSceneNames::kRoomDeco,        StepSceneNames::kEat,
};

// Takes the index, not the button number: 1, 2, 7 and 8 are the buttons 2, 3, 8 and 9, which open
// cake mix, mixing, packing and room decoration.
bool GamePlaySceneSelection::drivesWithWheelie(int stepIndex) {
  return stepIndex == 1 || stepIndex == 2 || stepIndex == 7 || stepIndex == 8;
}

bool GamePlaySceneSelection::init() {
  if (!loadAd::init()) return false;
  // Done before the map and the buttons are created, so their textures are not thrown out of the
  // cache again.
  engine::TextureCache::instance().removeAllTextures();
  selectedStep = 0;
  carPending = true;
  makeMenu();
  addMap();
  startCycles();
  addMarker();
  driveFirstVehicle();
  listenToStepButtons();
  exitMenu::addTo(this, nullptr);
  TopMask::addTo(this);
  return true;
}

void GamePlaySceneSelection::makeMenu() {
  homeButton = engine::MenuItemImage::create(
      "home.png", "home.png", [this](engine::MenuItem* item) { eventHandler(item); });
  homeButton->setPosition(560, 60);
  mapMenu = engine::Menu::create({homeButton});
  soundButton.addTo(mapMenu, {560, 140});
  mapMenu->setPosition(0, 0);
  addChild(mapMenu, 4);
}

void GamePlaySceneSelection::addMap() {
  mapNode = engine::SceneFileLoader::createNode(kMapFile);
  if (!mapNode) return;
  mapNode->setAnchorPoint({0, 0});
  mapNode->setPosition(0, 0);
  addChild(mapNode, 1);
  // One file is loaded into several timelines so that its named animations can overlap, such as
  // clouds and trees over the general loop. A timeline that fails to load stays null and is
  // skipped wherever it would play.
  for (engine::Timeline*& timeline : mapTimelines) {
    timeline = engine::SceneFileLoader::createTimeline(kMapFile);
    if (timeline) mapNode->runAction(timeline);
  }
  if (engine::Timeline* zoom = mapTimelines[5]) zoom->play("bgZoomAnim", false);
  if (engine::Timeline* general = mapTimelines[6]) general->play("genAni", true);
}

// The flyers start at 2 s and 7 s of a 12 s round that runs on the background. Clouds and trees
// start at 3 s and the shade at 14 s of a 15 s round that runs on the scene, so the two cycles
// drift against each other.
void GamePlaySceneSelection::startCycles() {
  if (engine::Node* background = mainBg()) {
    background->runAction(
        engine::SequenceBuilder()
            .wait(2)
            .call([this, background] { launchFlyer(background, flyerA, kFlyerAPath); })
            .wait(5)
            .call([this, background] { launchFlyer(background, flyerB, kFlyerBPath); })
            .wait(5)
            .forever());
  }
  // The steps below capture this by value, since they run long after the local itself is gone.
  const auto play = [this](int timeline, const char* animation) {
    if (engine::Timeline* chosen = mapTimelines[timeline]) chosen->play(animation, false);
  };
  runAction(engine::SequenceBuilder()
                .wait(3)
                .call([play] {
                  play(1, "cloudAnim");
                  play(2, "treeAnim");
                })
                .wait(11)
                .call([play] { play(3, "shadeAnim"); })
                .wait(1)
                .forever());
}

void GamePlaySceneSelection::addMarker() {
  engine::Node* background = mainBg();
  markerParticle = engine::ParticleSystem::create("particles/indicate_0.plist");
  if (!markerParticle || !background) return;
  markerParticle->setGlobalZOrder(100);
  // Waits outside the map's corner until a stop is touched. Marker and buttons are children of the
  // same background, so a button's position can be given to it without conversion.
  markerParticle->setPosition(-100, -100);
  background->addChild(markerParticle, 1);
}

// Leaves carPending set, so that the first touch still knows it has this vehicle to replace.
void GamePlaySceneSelection::driveFirstVehicle() {
  if (engine::Node* car = vehicle(1)) drive(car, 0);
}

void GamePlaySceneSelection::listenToStepButtons() {
  engine::Node* background = mainBg();
  if (!background) return;
  for (int number = 1; number <= kSteps; ++number) {
    // A missing node and one that is not a button both give null; that stop then simply gets no
    // listener.
    auto* button =
        dynamic_cast<engine::Button*>(background->childByName("Button_" + std::to_string(number)));
    if (!button) continue;
    button->addTouchEventListener(
        [this, number](engine::Button* touched, engine::Button::TouchEventType type) {
          // The stop acts as the finger lands. Its listener goes with all the others then, so
          // the touch it tracks is only cancelled when the map leaves, and acting on that
          // again would take the step's own listeners away.
          if (type == engine::Button::TouchEventType::Began) stepButtonTouched(number, touched);
        });
  }
}

void GamePlaySceneSelection::onEnter() {
  loadAd::onEnter();
  soundButton.onSceneEntered();
}

void GamePlaySceneSelection::stepButtonTouched(int number, engine::Button* button) {
  selectedStep = number - 1;
  playEffect("sounds/sel_1.mp3", false);
  const engine::Vec2 position = button->position();
  engine::logMessage(engine::LogPriority::Debug, "map", "position x = %f, y = %f", position.x,
                     position.y);
  // Marker and vehicle change only once, however often this is called; the step's index is stored
  // each time.
  if (carPending) {
    carPending = false;
    if (markerParticle) {
      markerParticle->setPosition(position);
      markerParticle->resetSystem();
    }
    // Hiding has to come before driving: when stop 1 itself is touched, both lines mean the same
    // vehicle, and drive makes it visible again.
    if (engine::Node* first = vehicle(1)) first->setVisible(false);
    if (engine::Node* car = vehicle(number)) drive(car, selectedStep);
  }
  removeAllListeners();
  // selectedStep is read when the delay ends, not now; with the stop listeners gone, no other stop
  // can change it in between.
  after(kStepDelay, [this] { leaveScene(kStepScenes[selectedStep]); });
}

void GamePlaySceneSelection::eventHandler(engine::MenuItem* sender) {
  // When leaveScene returns false, the button stays enabled and no sound is played.
  if (!leaveScene(MainMenu::kClassName)) return;
  sender->setEnabled(false);
  playEffect("sounds/selection.mp3", false);
}

engine::Node* GamePlaySceneSelection::mainBg() const {
  return mapNode ? mapNode->childByName("mainBg") : nullptr;
}

// Null when the map, the holder of the vehicles or the vehicle itself is missing; both callers
// then leave out the drive.
engine::Node* GamePlaySceneSelection::vehicle(int number) const {
  engine::Node* vehicles = mapNode ? mapNode->childByTag(kVehiclesTag) : nullptr;
  return vehicles ? vehicles->childByName("car" + std::to_string(number)) : nullptr;
}

void GamePlaySceneSelection::drive(engine::Node* car, int stepIndex) {
  car->setVisible(true);
  // The first stop's own vehicle drives already; two drives on one node would fight.
  car->stopAllActions();
  engine::Timeline* driving = engine::SceneFileLoader::createTimeline(
      drivesWithWheelie(stepIndex) ? kWheelieFile : kBounceFile);
  // Without the timeline the vehicle is shown but stands still, and vehicleDrive is not updated.
  if (!driving) return;
  car->runAction(driving);
  driving->gotoFrameAndPlay(0, true);
  vehicleDrive = driving;
}
