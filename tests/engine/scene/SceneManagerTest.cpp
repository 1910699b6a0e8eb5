/*
 * Drives the scene manager frame by frame and checks scene changes, fades, input, the loop, posted
 * work and screen capture. Probe layers count the touches, keys and frames that reach them, so a
 * test steps frames, sends input and reads the counters to see which scene is live. The exact
 * frame counts matter: a requested change is made in the next frame, and a fade of 0.4 s then
 * needs twelve more frames of 1/30 s.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/GameThreadQueue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineFixture.h"
#include "support/RecordingTraceSink.h"

namespace engine {
namespace {

// A layer that counts what reaches it: touches, keys and frames of its own callback.
class ProbeLayer : public Layer {
 public:
  static ProbeLayer* create() {
    auto* layer = new ProbeLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  // Input and the callback are set up on entry, so the probe counts nothing before its scene runs.
  // An interval of 0 asks for a call in each frame.
  void onEnter() override {
    Layer::onEnter();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    schedule([this](float) { ++ticks; }, 0, "tick");
  }
  bool onTouchBegan(Touch&) override {
    ++touches;
    return true;
  }
  void onKeyReleased(KeyCode) override { ++keys; }

  int touches = 0;
  int keys = 0;
  int ticks = 0;
};

// Held by the test: a scene made ahead of its change must outlive the frames before it.
struct ProbeScene {
  // Members are initialized in the order of declaration, so held must stay ahead of scene, which
  // reads it.
  RefPtr<Scene> held = Scene::create();
  Scene* scene = held.get();
  ProbeLayer* layer = ProbeLayer::create();
  ProbeScene() { scene->addChild(layer); }
};

class SceneManagerTest : public EngineFixture {
 protected:
  SceneManager& manager = SceneManager::instance();
  // A press and a release of finger 0 at one point. The probe counts the press alone, so a tap
  // adds one touch.
  void tap() {
    manager.handleTouch(TouchPhase::Began, 0, {320, 480});
    manager.handleTouch(TouchPhase::Ended, 0, {320, 480});
  }
};

TEST_F(SceneManagerTest, FadeTakesExactlyItsTimeAndTheOldSceneHearsNothingAfterwards) {
  ProbeScene first, second;
  RefPtr<ProbeLayer> oldLayer = first.layer;
  manager.runWithScene(first.scene);
  stepFrames(1);
  tap();
  EXPECT_EQ(oldLayer->touches, 1);

  manager.replaceSceneWithFade(second.scene, 0.4f);
  stepFrames(1);  // the change is made in this frame: the fade starts
  ASSERT_NE(dynamic_cast<TransitionFade*>(manager.runningScene()), nullptr);
  const int ticksAtStart = oldLayer->ticks;
  stepFrames(11);
  EXPECT_NE(manager.runningScene(), second.scene);
  tap();  // input is off during the fade
  manager.handleKey(KeyCode::Back, false);
  EXPECT_EQ(oldLayer->touches, 1);
  EXPECT_EQ(second.layer->touches, 0);

  stepFrames(1);  // 12 frames = 0.4 s after the fade began
  EXPECT_EQ(manager.runningScene(), second.scene);
  EXPECT_FALSE(oldLayer->isRunning());
  const int oldTicks = oldLayer->ticks;
  // The old layer is free to tick or not while it fades out; only after the fade must its count
  // stand still.
  EXPECT_GE(oldTicks, ticksAtStart);
  tap();
  manager.handleKey(KeyCode::Back, false);
  // Five more frames give a leftover callback of the old layer the chance to show up in its
  // counter.
  stepFrames(5);
  EXPECT_EQ(oldLayer->touches, 1);
  EXPECT_EQ(oldLayer->keys, 0);
  EXPECT_EQ(oldLayer->ticks, oldTicks);
  EXPECT_EQ(second.layer->touches, 1);
  EXPECT_EQ(second.layer->keys, 1);
}

TEST_F(SceneManagerTest, EachRunningSceneIsTracedByNameOnceItRuns) {
  // Made before the first scene runs, so that its entry is recorded too.
  RecordingTraceSink trace;
  ProbeScene first, second;
  first.scene->setName("First");
  second.scene->setName("Second");
  manager.runWithScene(first.scene);
  manager.replaceSceneWithFade(second.scene, 0.4f);
  // Both calls precede the first frame, so the fade starts in frame 1 and ends in frame 13. After
  // twelve frames only the first scene is traced; the transition adds no entry of its own.
  stepFrames(12);
  ASSERT_EQ(trace.ofKind("scene").size(), 1u);
  stepFrames(1);
  const auto scenes = trace.ofKind("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(std::get<std::string>(scenes[0].field("name")), "First");
  EXPECT_EQ(std::get<std::string>(scenes[1].field("name")), "Second");
}

TEST_F(SceneManagerTest, TheIncomingSceneRunsDuringTheFade) {
  ProbeScene first, second;
  manager.runWithScene(first.scene);
  manager.replaceSceneWithFade(second.scene, 0.4f);
  stepFrames(6);
  EXPECT_TRUE(second.layer->isRunning());
  // The first of the six frames only starts the fade, and the five after it tick the incoming
  // layer.
  EXPECT_EQ(second.layer->ticks, 5);
}

TEST_F(SceneManagerTest, AChangeDuringAFadeLetsBothScenesOfTheFadeGo) {
  ProbeScene first, second, third;
  RefPtr<ProbeLayer> firstLayer = first.layer, secondLayer = second.layer;
  manager.runWithScene(first.scene);
  manager.replaceSceneWithFade(second.scene, 0.4f);
  stepFrames(3);
  // Asked for while the first fade is two frames old. One frame makes the change and twelve run
  // the new fade, hence 13.
  manager.replaceSceneWithFade(third.scene, 0.4f);
  stepFrames(13);
  EXPECT_EQ(manager.runningScene(), third.scene);
  EXPECT_FALSE(firstLayer->isRunning());
  EXPECT_FALSE(secondLayer->isRunning());
  tap();
  EXPECT_EQ(firstLayer->touches + secondLayer->touches, 0);
  EXPECT_EQ(third.layer->touches, 1);
}

TEST_F(SceneManagerTest, AStoppedLoopRunsNothingAndResumesWhereItStopped) {
  ProbeScene probe;
  manager.runWithScene(probe.scene);
  stepFrames(3);
  manager.stopLoop();
  stepFrames(10);
  EXPECT_EQ(probe.layer->ticks, 3);
  // The frame counter stands still too, so the ten steps leave no gap for anything measured in
  // frames.
  EXPECT_EQ(manager.frameCount(), 3u);
  manager.startLoop();
  stepFrames(1);
  EXPECT_EQ(probe.layer->ticks, 4);
}

TEST_F(SceneManagerTest, WorkFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  runScene();
  std::thread::id ranOn;
  std::thread worker(
      [&] { GameThreadQueue::instance().post([&] { ranOn = std::this_thread::get_id(); }); });
  // The join ensures that the work is already posted when ranOn is read, so an empty id shows that
  // it waits for a frame.
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());
  stepFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SceneManagerTest, ACaptureWithoutARendererReportsFailure) {
  runScene();
  // succeeded starts as true, so a false can only have come from the callback.
  bool called = false, succeeded = true;
  manager.captureScreen(
      [&](bool ok, const std::string&) {
        called = true;
        succeeded = ok;
      },
      "/tmp/never-written.png");
  stepFrames(1);
  EXPECT_TRUE(called);
  EXPECT_FALSE(succeeded);
}

TEST_F(SceneManagerTest, MovesOfAFingerThatNeverWentDownAreIgnored) {
  ProbeScene probe;
  manager.runWithScene(probe.scene);
  manager.handleTouch(TouchPhase::Moved, 3, {10, 10});
  manager.handleTouch(TouchPhase::Ended, 3, {10, 10});
  // The probe counts only starts of touches, so this requires that neither the move nor the end of
  // finger 3 is turned into one.
  EXPECT_EQ(probe.layer->touches, 0);
}

}  // namespace
}  // namespace engine
