/*
 * Drives the map of ten stops by touch and checks what follows. A touched stop picks a step, swaps
 * the visible vehicle, starts its drive and two seconds later asks for the step's scene. The
 * fixture finds stops and vehicles by node name and aims touches at where a stop really is on
 * screen. StopTest repeats the whole path for each stop, and the other tests cover the opening
 * state, a second touch during the drive and the way home.
 */
#include "scenes/GamePlaySceneSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "app/SceneRegistry.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Button.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

class GamePlaySceneSelectionTest : public GameHarness {
 protected:
  // One frame is stepped before the layer is handed out, so the times in the tests run one frame
  // behind the map's own clock.
  GamePlaySceneSelection* open() {
    launch(GamePlaySceneSelection::kClassName);
    stepFrames(1);
    return layerAs<GamePlaySceneSelection>();
  }
  // Gives null when the background or the button is missing, so a caller can assert on it instead
  // of crashing.
  static engine::Node* stop(GamePlaySceneSelection* map, int number) {
    engine::Node* background = map->mapNode->childByName("mainBg");
    return background ? background->childByName("Button_" + std::to_string(number)) : nullptr;
  }
  static engine::Node* vehicle(GamePlaySceneSelection* map, int number) {
    return map->mapNode->childByTag(2)->childByName("car" + std::to_string(number));
  }
  void touchStop(GamePlaySceneSelection* map, int number) {
    engine::Node* button = stop(map, number);
    ASSERT_NE(button, nullptr);
    // A button's position is relative to its parent, so it is turned into world coordinates before
    // the finger goes down there. A failed assertion above leaves only this helper, not the test
    // that called it.
    const engine::Vec2 centre = button->parent()->convertToWorldSpace(button->position());
    down(centre.x, centre.y);
    up(centre.x, centre.y);
  }
};

TEST_F(GamePlaySceneSelectionTest, TheMapShowsItsLandscapeWithTheFirstVehicleDriving) {
  GamePlaySceneSelection* map = open();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->mapNode, nullptr);
  // Every file is found (the promotion has no server here, which its own lines say).
  for (const engine::LogLine& line : log.lines()) {
    if (line.tag == "http" || line.tag == "promo") continue;
    EXPECT_LT(line.priority, engine::LogPriority::Warn) << line.tag << ": " << line.text;
  }
  for (int number = 1; number <= GamePlaySceneSelection::kSteps; ++number) {
    EXPECT_NE(dynamic_cast<engine::Button*>(stop(map, number)), nullptr) << number;
    // Only the first vehicle may show before a stop is chosen.
    EXPECT_EQ(vehicle(map, number)->isVisible(), number == 1) << number;
  }
  ASSERT_TRUE(map->vehicleDrive);
  EXPECT_EQ(map->vehicleDrive.get()->fileName(), "Layer.csb");
  EXPECT_EQ(map->markerParticle->position(), engine::Vec2(-100, -100));
  // The flyers come 2 s and 7 s after creation and fly for 4 s.
  stepSeconds(2.1);
  EXPECT_TRUE(map->flyerA);
  EXPECT_FALSE(map->flyerB);
  stepSeconds(5);
  EXPECT_TRUE(map->flyerB);
}

class StopTest : public GamePlaySceneSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopTest, ATouchDrivesItsVehicleAndOpensItsStepTwoSecondsLater) {
  const int number = GetParam();
  // Stops and vehicles are numbered from 1, but selectedStep and kStepScenes count from 0: stop 3
  // is index 2.
  const int index = number - 1;
  const std::string scene = GamePlaySceneSelection::kStepScenes[index];
  GamePlaySceneSelection* map = open();
  touchStop(map, number);
  EXPECT_EQ(map->selectedStep, index);
  EXPECT_EQ(audio.playCount("sounds/sel_1.mp3"), 1);
  // No listener is left after the touch, which is what keeps later touches from choosing another
  // stop.
  EXPECT_EQ(engine::SceneManager::instance().eventDispatcher().listenerCount(), 0u);
  EXPECT_TRUE(vehicle(map, number)->isVisible());
  // The first vehicle must disappear unless it is the chosen one.
  EXPECT_EQ(vehicle(map, 1)->isVisible(), number == 1);
  EXPECT_EQ(map->markerParticle->position(), stop(map, number)->position());
  // Indices 1, 2, 7 and 8, that is stops 2, 3, 8 and 9, drive with the other layout file.
  const bool wheelie = index == 1 || index == 2 || index == 7 || index == 8;
  EXPECT_EQ(map->vehicleDrive.get()->fileName(), wheelie ? "Layer1.csb" : "Layer.csb");

  // The two steps straddle the two-second mark: still the map at 1.9 s, the next scene by 2.1 s.
  stepSeconds(1.9);
  EXPECT_EQ(runningSceneName(), GamePlaySceneSelection::kClassName);
  stepSeconds(0.2);
  if (SceneRegistry::find(scene)) {
    EXPECT_EQ(runningSceneName(), scene);
    // Once the map has gone, the step still listens to touches, and the stop acted once.
    stepSeconds(1);
    EXPECT_EQ(audio.playCount("sounds/sel_1.mp3"), 1);
    EXPECT_GT(engine::SceneManager::instance().eventDispatcher().listenerCount(), 0u);
  } else {
    // Until the step is written the map logs its name and stays.
    EXPECT_TRUE(log.contains("no scene named " + scene));
    EXPECT_EQ(runningSceneName(), GamePlaySceneSelection::kClassName);
  }
}

// The upper end of Range is left out, so this gives stops 1 to 10.
INSTANTIATE_TEST_SUITE_P(EveryStop, StopTest, ::testing::Range(1, 11));

TEST_F(GamePlaySceneSelectionTest, ASecondStopTouchedWithinTheTwoSecondsChangesNothing) {
  GamePlaySceneSelection* map = open();
  touchStop(map, 3);
  stepSeconds(1);
  touchStop(map, 6);
  // Stop 3 keeps its index 2 although stop 6 is touched a second later.
  EXPECT_EQ(map->selectedStep, 2);
  EXPECT_FALSE(vehicle(map, 6)->isVisible());
  EXPECT_EQ(audio.playCount("sounds/sel_1.mp3"), 1);
}

TEST_F(GamePlaySceneSelectionTest, HomeGoesBackToTheMainMenu) {
  GamePlaySceneSelection* map = open();
  stepSeconds(1);
  tap(560, 60);
  stepFrames(1);
  EXPECT_EQ(runningSceneName(), "MainMenu");
  EXPECT_FALSE(map->homeButton->isEnabled());
  EXPECT_EQ(audio.playCount("sounds/selection.mp3"), 1);
}

}  // namespace
