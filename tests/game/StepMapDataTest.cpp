#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Button.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

// The step map's data as the map scene uses it: the nodes, tags and timelines it looks up
// in "SelectionScene.csb", and the two drives it runs on a vehicle of that file.
namespace {

constexpr int kStops = 10;

class StepMapDataTest : public GameHarness {
 protected:
  // The map as the scene places it: full screen from the bottom-left corner.
  engine::Node* showMap() {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* map = engine::SceneFileLoader::createNode("SelectionScene.csb");
    EXPECT_NE(map, nullptr);
    if (!map) return nullptr;
    map->setAnchorPoint({0, 0});
    map->setPosition(0, 0);
    scene->addChild(map, 1);
    showScene(scene);
    stepFrames(1);
    return map;
  }

  engine::Timeline* run(engine::Node* node, const std::string& file) {
    engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file);
    EXPECT_NE(timeline, nullptr) << file;
    if (timeline) node->runAction(timeline);
    return timeline;
  }

  static engine::Node* vehicle(engine::Node* map, int number) {
    engine::Node* vehicles = map->childByTag(2);
    return vehicles ? vehicles->childByName("car" + std::to_string(number)) : nullptr;
  }
};

TEST_F(StepMapDataTest, HoldsTenStopButtonsAndTenVehiclesOfWhichOnlyTheFirstShows) {
  engine::Node* map = showMap();
  ASSERT_NE(map, nullptr);
  engine::Node* background = map->childByName("mainBg");
  ASSERT_NE(background, nullptr);
  for (int n = 1; n <= kStops; ++n) {
    SCOPED_TRACE("stop " + std::to_string(n));
    auto* button =
        dynamic_cast<engine::Button*>(background->childByName("Button_" + std::to_string(n)));
    ASSERT_NE(button, nullptr) << "a button widget";
    EXPECT_TRUE(button->hitTest(button->convertToWorldSpaceAR({0, 0})));
    engine::Node* car = vehicle(map, n);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->isVisible(), n == 1);
  }
}

// A child must be able to reach every stop: on screen, clear of the edges and of the
// toolbar's home (560, 60) and sound (560, 140) buttons, and clear of the other stops.
TEST_F(StepMapDataTest, StopButtonsStayClearOfTheEdgesTheToolbarAndEachOther) {
  engine::Node* map = showMap();
  ASSERT_NE(map, nullptr);
  engine::Node* background = map->childByName("mainBg");
  ASSERT_NE(background, nullptr);
  const engine::Vec2 toolbar[] = {{560, 60}, {560, 140}};
  constexpr float kToolbarRadius = 46, kMargin = 20;
  std::vector<engine::Vec2> centres;
  for (int n = 1; n <= kStops; ++n) {
    engine::Node* button = background->childByName("Button_" + std::to_string(n));
    ASSERT_NE(button, nullptr);
    const engine::Vec2 centre = button->convertToWorldSpaceAR({0, 0});
    const float radius = button->contentSize().width / 2;
    EXPECT_GE(radius, 40) << "a button a finger finds, stop " << n;
    EXPECT_GE(centre.x - radius, kMargin) << "stop " << n;
    EXPECT_LE(centre.x + radius, 640 - kMargin) << "stop " << n;
    EXPECT_GE(centre.y - radius, kMargin) << "stop " << n;
    EXPECT_LE(centre.y + radius, 960 - kMargin) << "stop " << n;
    for (const engine::Vec2& tool : toolbar)
      EXPECT_GT((centre - tool).length(), radius + kToolbarRadius) << "stop " << n;
    for (const engine::Vec2& other : centres)
      EXPECT_GT((centre - other).length(), 2 * radius) << "stop " << n;
    centres.push_back(centre);
  }
}

// The waiting car stands beside its stop, never over a number a child has to read (the
// white middle of the disc; the car's picture box may touch the coloured rim).
TEST_F(StepMapDataTest, NoVehicleCoversTheNumberOfAStop) {
  constexpr float kNumberRadius = 32;
  engine::Node* map = showMap();
  ASSERT_NE(map, nullptr);
  engine::Node* background = map->childByName("mainBg");
  ASSERT_NE(background, nullptr);
  for (int n = 1; n <= kStops; ++n) {
    engine::Node* car = vehicle(map, n);
    engine::Node* body = car ? engine::findNodeByNamePath(car, {"chassis", "body"}) : nullptr;
    ASSERT_NE(body, nullptr) << "car" << n;
    const engine::Size size = body->contentSize();
    const engine::Vec2 a = body->convertToWorldSpace({0, 0});
    const engine::Vec2 b = body->convertToWorldSpace({size.width, size.height});
    for (int stop = 1; stop <= kStops; ++stop) {
      engine::Node* button = background->childByName("Button_" + std::to_string(stop));
      ASSERT_NE(button, nullptr);
      const engine::Vec2 centre = button->convertToWorldSpaceAR({0, 0});
      const engine::Vec2 nearest{std::clamp(centre.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                                 std::clamp(centre.y, std::min(a.y, b.y), std::max(a.y, b.y))};
      EXPECT_GT((centre - nearest).length(), kNumberRadius) << "car" << n << " on Button_" << stop;
    }
  }
}

// Each named animation moves what it is named for, and leaves the zoom of the map alone
// once the zoom has played, so timelines run side by side on the map do not fight.
TEST_F(StepMapDataTest, EachTimelineAnimationMovesItsOwnPartOfTheMap) {
  struct Case {
    const char* animation;
    std::initializer_list<std::string_view> path;
    std::function<float(engine::Node*)> property;
    double seconds;
  };
  const auto rotation = [](engine::Node* node) { return node->rotation(); };
  const auto x = [](engine::Node* node) { return node->positionX(); };
  const auto scale = [](engine::Node* node) { return node->scale(); };
  const Case cases[] = {
      {"bgZoomAnim", {"mainBg"}, scale, 0.5},
      {"cloudAnim", {"clouds", "cloud1"}, x, 3},
      {"treeAnim", {"mainBg", "tree1"}, rotation, 0.6},
      {"shadeAnim", {"mainBg", "shade"}, x, 2},
      {"genAni", {"mainBg", "windmillSails"}, rotation, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    engine::Node* map = showMap();
    ASSERT_NE(map, nullptr);
    engine::Node* moved = engine::findNodeByNamePath(map, c.path);
    engine::Node* background = map->childByName("mainBg");
    ASSERT_NE(moved, nullptr);
    const float before = c.property(moved);
    engine::Timeline* timeline = run(map, "SelectionScene.csb");
    ASSERT_TRUE(timeline && timeline->hasAnimation(c.animation));
    timeline->play(c.animation, std::string(c.animation) == "genAni");
    stepSeconds(c.seconds);
    EXPECT_NE(c.property(moved), before);
    if (std::string(c.animation) != "bgZoomAnim") {
      EXPECT_FLOAT_EQ(background->scale(), 1);
    }
  }
}

TEST_F(StepMapDataTest, TheZoomEndsOnTheMapAsItIsLaidOut) {
  engine::Node* map = showMap();
  ASSERT_NE(map, nullptr);
  engine::Timeline* timeline = run(map, "SelectionScene.csb");
  ASSERT_NE(timeline, nullptr);
  timeline->play("bgZoomAnim", false);
  stepSeconds(0.2);
  EXPECT_GT(map->childByName("mainBg")->scale(), 1.05f) << "starts close up";
  stepSeconds(2);
  for (const char* layer : {"mainBg", "clouds"})
    EXPECT_FLOAT_EQ(map->childByName(layer)->scale(), 1);
  EXPECT_FLOAT_EQ(map->childByTag(2)->scale(), 1) << "the vehicles zoom with the road";
}

// Both drives run on any vehicle of the map from frame 0, looping: they animate its parts
// and never move the vehicle off its stop. Only the wheelie tips it up.
TEST_F(StepMapDataTest, BothDrivesAnimateEveryVehicleInPlace) {
  for (const char* file : {"Layer.csb", "Layer1.csb"}) {
    for (int n = 1; n <= kStops; ++n) {
      SCOPED_TRACE(std::string(file) + " on car" + std::to_string(n));
      engine::Node* map = showMap();
      ASSERT_NE(map, nullptr);
      engine::Node* car = vehicle(map, n);
      ASSERT_NE(car, nullptr);
      engine::Node* wheel = engine::findNodeByNamePath(car, {"chassis", "wheelFront"});
      engine::Node* chassis = car->childByName("chassis");
      ASSERT_TRUE(wheel && chassis);
      const engine::Vec2 place = car->position();
      engine::Timeline* timeline = run(car, file);
      ASSERT_NE(timeline, nullptr);
      timeline->gotoFrameAndPlay(0, true);
      float tilt = 0;
      bool wheelTurned = false;
      for (int frame = 0; frame < 150; ++frame) {
        stepFrames(1);
        tilt = std::min(tilt, chassis->rotation());
        wheelTurned = wheelTurned || wheel->rotation() != 0;
      }
      EXPECT_TRUE(timeline->isPlaying()) << "still looping after five seconds";
      EXPECT_TRUE(wheelTurned);
      EXPECT_EQ(car->position(), place);
      if (std::string(file) == "Layer1.csb")
        EXPECT_LT(tilt, -15) << "the front comes up";
      else
        EXPECT_FLOAT_EQ(tilt, 0);
    }
  }
}

}  // namespace
