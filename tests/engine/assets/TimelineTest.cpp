/*
 * Checks timelines loaded from scene files: playing once, looping, pausing on a frame, two
 * timelines on one node, and the log lines for names or keys that cannot be used. The fixture
 * loads a tree into the running scene, a timeline made from the same file runs on its root as an
 * action, and stepFrames advances time. The tests then read both the timeline's frame and the
 * fields it has written to the nodes. A timeline moves once it runs on a node and has been told to
 * play.
 */
#include "engine/assets/Timeline.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/assets/SceneFileTestFixture.h"

namespace engine {
namespace {

// walker.csb at 60 fps, so each step of 1/30 s is 2 frames: "blink" (0..20) moves the eye
// and the face image, "walk" (40..80) turns the arm one degree a frame and moves it with
// quadIn from (0, 0) to (40, -20).
class TimelineTest : public SceneFileTestFixture {
 protected:
  // The lookups rely on the load having worked, hence the assertion before them.
  void SetUp() override {
    SceneFileTestFixture::SetUp();
    ASSERT_TRUE(load("walker.csb"));
    arm = root->childByName("arm");
    face = dynamic_cast<Sprite*>(root->childByName("face"));
    eye = face->childByName("eye");
  }

  // Replaces root and the file name that runTimeline uses, but not arm, face and eye, which still
  // point into the tree from SetUp. A test that loads another file must find its nodes through
  // root. The earlier tree stays in the scene. On failure root is null and the old file name is
  // kept.
  bool load(const std::string& file) {
    root = SceneFileLoader::createNode(file);
    if (!root) return false;
    file_ = file;
    runScene()->addChild(root);
    return true;
  }
  // Makes a new timeline on each call, so calling it twice gives two independent ones on the same
  // root. Nothing plays until the caller says so.
  Timeline* runTimeline() {
    Timeline* timeline = SceneFileLoader::createTimeline(file_);
    root->runAction(timeline);
    return timeline;
  }

  Node* root = nullptr;
  Node* arm = nullptr;
  Sprite* face = nullptr;
  Node* eye = nullptr;

 private:
  std::string file_;
};

TEST_F(TimelineTest, PlayedOnceEndsOnItsLastFrameAndStays) {
  Timeline* timeline = runTimeline();
  int arrivals = 0;
  timeline->setLastFrameCallback([&] { ++arrivals; });
  timeline->play("walk", false);
  // play() moves to the first frame of the animation at once, before any step.
  EXPECT_EQ(timeline->currentFrame(), 40);
  EXPECT_EQ(timeline->startFrame(), 40);
  EXPECT_EQ(timeline->endFrame(), 80);
  stepFrames(1);
  EXPECT_EQ(timeline->currentFrame(), 42);
  EXPECT_FLOAT_EQ(arm->rotation(), 2);
  stepFrames(9);
  // Ten steps are 20 frames, half of the 40. quadIn squares the progress, 0.5 * 0.5 = 0.25, so the
  // arm is at a quarter of (40, -20), which is (10, -5).
  EXPECT_EQ(timeline->currentFrame(), 60);
  EXPECT_FLOAT_EQ(arm->positionX(), 10);
  EXPECT_FLOAT_EQ(arm->positionY(), -5);
  stepFrames(10);
  EXPECT_EQ(timeline->currentFrame(), 80);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(timeline->isPlaying());
  // Further steps after the end must neither move the arm nor call back again.
  stepFrames(30);
  EXPECT_EQ(timeline->currentFrame(), 80);
  EXPECT_EQ(arm->rotation(), 40);
  EXPECT_EQ(arm->position(), Vec2(40, -20));
  EXPECT_EQ(arrivals, 1);
}

// One looping run: which file and node to watch, how to start it, how many steps to take, and the
// frame, rotation and number of callbacks expected after them.
struct LoopCase {
  const char* name;
  const char* file;
  const char* node;
  // A function, so that a case can start by animation name or from a frame number.
  std::function<void(Timeline*)> start;
  int steps;
  int frame;
  float rotation;
  int arrivals;
};

// GoogleTest finds this by its name and argument type and prints the case name in place of raw
// bytes.
void PrintTo(const LoopCase& c, std::ostream* out) {
  *out << c.name;
}

class TimelineLoopTest : public TimelineTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TimelineLoopTest, WrapsWithTheTimeLeftOver) {
  const LoopCase& c = GetParam();
  // Loads the case's own file over the one from SetUp; the node is therefore looked up through
  // root below.
  ASSERT_TRUE(load(c.file));
  Timeline* timeline = runTimeline();
  int arrivals = 0;
  timeline->setLastFrameCallback([&] { ++arrivals; });
  c.start(timeline);
  stepFrames(c.steps);
  // The frame is the whole part of the position. 3013 steps of 0.8 are 2410.4 frames; 60 loops of
  // 40 take 2400 and leave 10.4, so frame 10 with rotation 10.4. Exactly 20 steps of 2 land on the
  // end, 80, and the wrap to 40 comes with the next step, giving 42. In the whole-timeline case,
  // 85 steps are 170 frames; one pass of 120 leaves 50.
  EXPECT_EQ(timeline->currentFrame(), c.frame);
  // A tolerance, since the expected rotation may be a fraction such as 10.4.
  EXPECT_NEAR(root->childByName(c.node)->rotation(), c.rotation, 1e-4);
  EXPECT_EQ(arrivals, c.arrivals);
  EXPECT_TRUE(timeline->isPlaying());
}

// dial.csb runs at 24 fps: 0.8 frames a step over a 40-frame loop, a step that no binary
// fraction holds exactly, so sums of steps must still land on whole frames.
const LoopCase kLoops[] = {
    {"LandsOnTheEnd", "walker.csb", "arm", [](Timeline* t) { t->play("walk", true); }, 20, 80, 40,
     1},
    {"WrapsToTheStart", "walker.csb", "arm", [](Timeline* t) { t->play("walk", true); }, 21, 42, 2,
     1},
    {"FiveHundredLoops", "walker.csb", "arm", [](Timeline* t) { t->play("walk", true); },
     20 * 500 + 5, 50, 10, 500},
    {"FractionalFrame", "dial.csb", "dial", [](Timeline* t) { t->play("spin", true); }, 1, 0, 0.8,
     0},
    {"FractionalStepsLandOnTheEnd", "dial.csb", "dial", [](Timeline* t) { t->play("spin", true); },
     50, 40, 40, 1},
    {"FractionalWrapsNeverDrift", "dial.csb", "dial", [](Timeline* t) { t->play("spin", true); },
     3013, 10, 10.4, 60},
    {"WholeTimeline", "walker.csb", "arm", [](Timeline* t) { t->gotoFrameAndPlay(0, true); },
     60 + 25, 50, 10, 1},
};

// The case name becomes part of the test name, so it must be unique and use characters GoogleTest
// allows there.
INSTANTIATE_TEST_SUITE_P(Loops, TimelineLoopTest, ::testing::ValuesIn(kLoops),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TimelineTest, GoingToAFrameAndPausingHoldsTheWholePose) {
  // A value the file does not give at this frame, so the 0 expected below proves that the arm was
  // written too, although its animation starts later at frame 40.
  arm->setRotation(33);
  Timeline* timeline = SceneFileLoader::createTimeline("walker.csb");
  // Before it runs, as a splash does: the pose is put on the node when it starts.
  timeline->gotoFrameAndPause(15);
  root->runAction(timeline);
  EXPECT_EQ(arm->rotation(), 0);
  EXPECT_EQ(eye->opacity(), 50);
  // 10 x 2 is the size of shut.png, the image in force at frame 15.
  EXPECT_EQ(face->contentSize(), Size(10, 2));
  stepFrames(10);
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_EQ(timeline->currentFrame(), 15);
  EXPECT_TRUE(eye->isVisible());
  timeline->resume();
  // One step of 2 frames goes on from the held frame 15 to 17; the eye is hidden in between.
  stepFrames(1);
  EXPECT_EQ(timeline->currentFrame(), 17);
  EXPECT_FALSE(eye->isVisible());
}

TEST_F(TimelineTest, AnImageTrackChangesTheSpriteImage) {
  Timeline* timeline = runTimeline();
  timeline->play("blink", false);
  EXPECT_EQ(face->contentSize(), Size(4, 4));
  // Four steps reach frame 8, still on open.png; the fifth reaches frame 10, where the image
  // switches. Images change at their key and do not blend.
  stepFrames(4);
  EXPECT_EQ(face->contentSize(), Size(4, 4));
  stepFrames(1);
  // The cache returns the same texture for the same name, so comparing pointers identifies the
  // image.
  EXPECT_EQ(face->texture(), TextureCache::instance().addImage("shut.png"));
  timeline->play("blink", false);
  // Playing again restores the first image without waiting for a step.
  EXPECT_EQ(face->texture(), TextureCache::instance().addImage("open.png"));
}

TEST_F(TimelineTest, TwoTimelinesOnOneNodePlayIndependently) {
  // Each order lets the one that steps second undo the other's tracks if it moved them.
  for (bool walkFirst : {true, false}) {
    SCOPED_TRACE(walkFirst ? "walk steps first" : "blink steps first");
    // Removes the timelines of the previous round, which would otherwise keep writing to the same
    // nodes.
    root->stopAllActions();
    Timeline* first = runTimeline();
    Timeline* second = runTimeline();
    Timeline* walking = walkFirst ? first : second;
    Timeline* blinking = walkFirst ? second : first;
    walking->play("walk", false);
    blinking->play("blink", true);
    // Five steps are 10 frames: 40 + 10 = 50 for the walk and 0 + 10 = 10 for the blink.
    stepFrames(5);
    EXPECT_EQ(walking->currentFrame(), 50);
    EXPECT_EQ(blinking->currentFrame(), 10);
    EXPECT_FLOAT_EQ(arm->rotation(), 10);
    EXPECT_EQ(eye->opacity(), 0);
  }
}

TEST_F(TimelineTest, StartingWhileActionsStepWaitsForTheNextFrameInAnyOrder) {
  for (bool callerFirst : {true, false}) {
    SCOPED_TRACE(callerFirst ? "caller steps first" : "timeline steps first");
    Node* caller = Node::create();
    runScene()->addChild(caller);
    Timeline* timeline = SceneFileLoader::createTimeline("walker.csb");
    auto start = [timeline] { timeline->play("walk", false); };
    // The order in which the two actions are added decides which steps first, so one of these two
    // lines runs in each round.
    if (callerFirst) caller->runAction(CallFunc::create(start));
    root->runAction(timeline);
    if (!callerFirst) caller->runAction(CallFunc::create(start));
    stepFrames(1);
    // The step in which play() was called does not count, even when the timeline steps after the
    // caller; the next one moves it by 2 frames.
    EXPECT_EQ(timeline->currentFrame(), 40);
    stepFrames(1);
    EXPECT_EQ(timeline->currentFrame(), 42);
    // Clears the scene for the second round, so its order of actions starts anew.
    root->stopAllActions();
    caller->removeFromParent();
  }
}

TEST_F(TimelineTest, AMissingNodeOrAnimationIsOneLogLine) {
  // Listening starts before the timeline is run, as the missing node is reported when the tracks
  // are bound.
  LogRecorder log;
  Timeline* timeline = runTimeline();
  // Both of the ghost's tracks name it; the rest of the timeline binds.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("walker.csb: no node 'ghost/leg'"));
  timeline->play("walk", true);
  stepFrames(1);
  // Drops the line about the missing node so that the next count covers just the unknown
  // animation.
  log.clear();
  timeline->play("run", false);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("walker.csb has no animation 'run'"));
  EXPECT_FALSE(timeline->hasAnimation("run"));
  EXPECT_TRUE(timeline->isPlaying());
  stepFrames(1);
  // The failed play("run") leaves the walk undisturbed: one step before it and one after are 4
  // frames, 40 + 4 = 44.
  EXPECT_EQ(timeline->currentFrame(), 44);
  EXPECT_FLOAT_EQ(arm->rotation(), 4);
}

// No int holds a frame of 4e10; a key that far is damage, not an animation.
TEST_F(TimelineTest, AKeyBeyondAnyFrameIsSkipped) {
  assets.write("far.csb", R"({"format": "scene-file/1", "root": {"name": "far"},
    "timeline": {"tracks": [{"node": "", "property": "rotation", "keys": [
      {"frame": 0, "value": 0}, {"frame": 20, "value": 20}, {"frame": 4e10, "value": 40}]}]}})");
  // Created before the load, so the message is caught whether it comes from loading or from making
  // the timeline.
  LogRecorder log;
  ASSERT_TRUE(load("far.csb"));
  Timeline* timeline = runTimeline();
  // Keys are counted from 0, so key 2 is the third one.
  EXPECT_TRUE(log.contains("key 2: needs a frame from 0 to 1000000; skipped"));
  // The end comes from the last key that was kept, at frame 20.
  EXPECT_EQ(timeline->endFrame(), 20);
}

}  // namespace
}  // namespace engine
