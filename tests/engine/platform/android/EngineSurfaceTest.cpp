/*
 * Drives an EngineSurface as a phone would: init with a surface size, then frames, touches, keys,
 * pause and resume. The application records its life-cycle calls, and listen() records in heard
 * the input that reaches the event dispatcher. Tests compare these lists whole, so a missing,
 * repeated or reordered event fails. init has to succeed first, since before it frames are refused
 * and keys are not taken, and the thread that last called it is the one whose calls count.
 */
#include "engine/platform/android/EngineSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/RecordingApplication.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An application that launches as a game does: a first scene on the stepped clock's interval,
// its frame loop stopped in the background.
class EngineSurfaceTest : public OffscreenViewFixture {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    application = std::make_unique<RecordingApplication>();
    SceneManager& manager = SceneManager::instance();
    // Runs inside surface.init, so a test may still replace it before calling init.
    application->onLaunch = [&manager] {
      manager.setDesignResolution({640, 960});
      manager.setFrameInterval(kFrame);
      manager.runWithScene(Scene::create());
      return true;
    };
    application->onBackground = [&manager] { manager.stopLoop(); };
    application->onForeground = [&manager] { manager.startLoop(); };
  }
  void TearDown() override {
    // The scene manager is shared by all tests, and one that ended while paused would leave its
    // loop stopped for the next.
    SceneManager::instance().startLoop();
    application.reset();
    OffscreenViewFixture::TearDown();
  }

  // Notes every touch and key in design points, ahead of the scene graph.
  void listen() {
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch& touch) {
      note("began", touch);
      return true;
    };
    touches->onTouchMoved = [this](Touch& touch) { note("moved", touch); };
    touches->onTouchEnded = [this](Touch& touch) { note("ended", touch); };
    touches->onTouchCancelled = [this](Touch& touch) { note("cancelled", touch); };
    auto* keys = KeyboardListener::create();
    keys->onKeyPressed = [this](KeyCode key) {
      heard.push_back("pressed " + std::to_string(static_cast<int>(key)));
    };
    keys->onKeyReleased = [this](KeyCode key) {
      heard.push_back("released " + std::to_string(static_cast<int>(key)));
    };
    EventDispatcher& dispatcher = SceneManager::instance().eventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(touches, -1);
    dispatcher.addEventListenerWithFixedPriority(keys, -1);
  }
  // Cuts the location to whole points, giving entries such as "began 2 320,480": phase, touch id,
  // x and y.
  void note(const char* phase, const Touch& touch) {
    heard.push_back(std::string(phase) + " " + std::to_string(touch.id) + " " +
                    std::to_string(static_cast<int>(touch.location.x)) + "," +
                    std::to_string(static_cast<int>(touch.location.y)));
  }

  std::unique_ptr<RecordingApplication> application;
  EngineSurface surface;
  std::vector<std::string> heard;
};

TEST_F(EngineSurfaceTest, TheFirstSurfaceLaunchesInThePlatformsViewAndLaterOnesResizeIt) {
  View* platformView = SceneManager::instance().view();
  ASSERT_TRUE(surface.init({1080, 1920}));
  EXPECT_TRUE(surface.isLaunched());
  EXPECT_EQ(SceneManager::instance().view(), platformView);
  EXPECT_EQ(platformView->frameSize(), (Size{1080, 1920}));
  EXPECT_NE(SceneManager::instance().runningScene(), nullptr);

  // A later surface resizes the same view and does not launch the game again.
  ASSERT_TRUE(surface.init({720, 1280}));
  EXPECT_EQ(application->calls, std::vector<std::string>{"launch"});
  EXPECT_EQ(platformView->frameSize(), (Size{720, 1280}));
}

TEST_F(EngineSurfaceTest, WithoutAPlatformViewItMakesAnOffscreenOneOfTheSurfacesSize) {
  SceneManager::instance().setView(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ASSERT_TRUE(surface.init({108, 192}));
  View* view = SceneManager::instance().view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), EngineSurface::kViewName);
  EXPECT_EQ(view->frameSize(), (Size{108, 192}));
  EXPECT_NE(view->renderDevice(), nullptr);
  EXPECT_TRUE(surface.frame());
}

TEST_F(EngineSurfaceTest, NothingLaunchesWithoutASurfaceAnApplicationOrASuccessfulLaunch) {
  LogRecorder log;
  // A surface with no width is refused before the application is asked to launch, so it has no
  // calls.
  EXPECT_FALSE(surface.init({0, 1920}));
  EXPECT_TRUE(log.contains("cannot draw on a surface of 0x1920"));
  EXPECT_TRUE(application->calls.empty());

  application->onLaunch = [] { return false; };
  EXPECT_FALSE(surface.init({1080, 1920}));
  EXPECT_TRUE(log.contains("the application did not launch"));
  EXPECT_FALSE(surface.isLaunched());
  // A launch that returned false leaves the surface unlaunched, so frames are refused as well.
  EXPECT_FALSE(surface.frame());

  // With the application destroyed there is nothing left to launch, which init reports in the log.
  application.reset();
  EXPECT_FALSE(surface.init({1080, 1920}));
  EXPECT_TRUE(log.contains("no application to launch"));
}

TEST_F(EngineSurfaceTest, SteppedFramesAdvanceTheFrameIntervalUntilTheMainLoopEnds) {
  EXPECT_FALSE(surface.frame());
  ASSERT_TRUE(surface.init({1080, 1920}));
  // On the stepped clock a frame counts as one interval however long it really took, so three
  // frames make exactly 3 * kFrame.
  surface.setSteppedClock(true);
  SceneManager& manager = SceneManager::instance();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(surface.frame());
  EXPECT_DOUBLE_EQ(manager.time(), 3 * kFrame);

  manager.endMainLoop();
  // False tells the caller to stop, and no frame is run: the count stays at 3.
  EXPECT_FALSE(surface.frame());
  EXPECT_EQ(manager.frameCount(), 3u);
}

TEST_F(EngineSurfaceTest, OnTheWallClockTheFirstFrameAdvancesOneInterval) {
  ASSERT_TRUE(surface.init({1080, 1920}));
  // There is no earlier frame to measure from, so the time spent launching does not count.
  EXPECT_TRUE(surface.frame());
  EXPECT_DOUBLE_EQ(SceneManager::instance().time(), kFrame);
}

TEST_F(EngineSurfaceTest, TouchesInSurfacePixelsArriveInDesignPoints) {
  ASSERT_TRUE(surface.init({1080, 1920}));
  listen();
  // Surface pixels count from the top left and design points from the bottom left: x is 540 * 640
  // / 1080 = 320, y is 960 - 960 * 960 / 1920 = 480.
  surface.touchBegan(2, {540, 960});
  // Touch 2 moves to y 960 - 96 = 864. Touch 5 never began, so its move is dropped.
  surface.touchesMoved({{2, {108, 192}}, {5, {0, 0}}});
  surface.touchEnded(2, {1080, 1920});
  // The touch is already over, so a second end is dropped.
  surface.touchEnded(2, {1080, 1920});
  surface.touchBegan(3, {0, 0});
  // Only touch 3 is down; the cancel of touch 4 is dropped.
  surface.touchesCancelled({{3, {1080, 0}}, {4, {0, 0}}});
  EXPECT_EQ(heard, (std::vector<std::string>{"began 2 320,480", "moved 2 64,864", "ended 2 640,0",
                                             "began 3 0,960", "cancelled 3 640,960"}));
}

TEST_F(EngineSurfaceTest, KeysArriveOnceAsEngineKeysAndUnknownOnesAreLeftToThePlatform) {
  EXPECT_FALSE(surface.keyDown(4, 0));
  ASSERT_TRUE(surface.init({1080, 1920}));
  listen();
  // The press of this back key came before the launch: its release is no news to the game.
  EXPECT_TRUE(surface.keyUp(4));
  EXPECT_TRUE(surface.keyDown(4, 0));
  // A repeat count above 0 means the key is held: the surface still takes it, but the game hears
  // no second press.
  EXPECT_TRUE(surface.keyDown(4, 1));
  EXPECT_TRUE(surface.keyUp(4));
  EXPECT_FALSE(surface.keyDown(24, 0));
  EXPECT_FALSE(surface.keyUp(24));
  // Android's key 4 arrives as the engine's Back key, whose number is 6.
  EXPECT_EQ(heard, (std::vector<std::string>{"pressed 6", "released 6"}));
  EXPECT_TRUE(EngineSurface::takesKey(4));
  EXPECT_FALSE(EngineSurface::takesKey(24));
}

TEST_F(EngineSurfaceTest, PauseCancelsTouchesAndStopsTheGameUntilResumed) {
  ASSERT_TRUE(surface.init({1080, 1920}));
  surface.setSteppedClock(true);
  listen();
  surface.touchBegan(0, {540, 960});
  surface.keyDown(4, 0);
  surface.pause();
  // The second pause must add nothing: one cancelled touch and one background call are expected.
  surface.pause();
  EXPECT_TRUE(surface.isPaused());
  // The touch is cancelled where it was, while the held key gets no release.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"began 0 320,480", "pressed 6", "cancelled 0 320,480"}));
  // Lifting the finger or the key after coming back does nothing.
  surface.touchEnded(0, {540, 960});
  surface.keyUp(4);
  EXPECT_EQ(heard.size(), 3u);

  SceneManager& manager = SceneManager::instance();
  // A paused frame still answers true, so the caller keeps its loop going, but the game does not
  // advance.
  EXPECT_TRUE(surface.frame());
  EXPECT_EQ(manager.frameCount(), 0u);

  surface.resume();
  surface.resume();
  EXPECT_TRUE(surface.frame());
  EXPECT_EQ(manager.frameCount(), 1u);
  EXPECT_EQ(application->calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST_F(EngineSurfaceTest, OnlyTheThreadOfTheLastInitDrivesTheGame) {
  ASSERT_TRUE(surface.init({1080, 1920}));
  surface.setSteppedClock(true);
  listen();
  LogRecorder log;
  bool framed = true;
  std::thread stray([&] {
    // init ran on the test's own thread, so each of these calls is ignored: the frame answers
    // false, and the input and the pause have no effect.
    framed = surface.frame();
    surface.touchBegan(0, {540, 960});
    surface.keyDown(4, 0);
    surface.pause();
  });
  // The thread is joined before framed, heard and the log are read, so the two threads never touch
  // them at once.
  stray.join();
  EXPECT_FALSE(framed);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(surface.isPaused());
  EXPECT_EQ(SceneManager::instance().frameCount(), 0u);
  EXPECT_TRUE(log.contains("a touch from a thread other than the game loop's is ignored"));

  // A recreated surface brings its own thread, which takes over.
  std::thread recreated([&] {
    framed = surface.init({720, 1280}) && surface.frame();
    // The middle of the new 720 x 1280 surface, which arrives as 320,480 only if touches are
    // scaled by the new size.
    surface.touchBegan(0, {360, 640});
  });
  recreated.join();
  EXPECT_TRUE(framed);
  EXPECT_EQ(heard, std::vector<std::string>{"began 0 320,480"});
  // The test's thread has now lost the game to the recreated one, so its frame is refused and the
  // count stays at 1.
  EXPECT_FALSE(surface.frame());
  EXPECT_EQ(SceneManager::instance().frameCount(), 1u);
}

}  // namespace
}  // namespace engine
