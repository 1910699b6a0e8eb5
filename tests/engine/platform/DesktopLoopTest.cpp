/*
 * Runs the desktop loop for whole launches against an offscreen window and checks how many frames
 * it runs, how far each one advances time and what makes it stop. A test puts its scene setup in
 * the application's launch callback, which the loop calls before the first frame, then picks
 * options and calls run. Once run returns, the frame count and time are read from the scene
 * manager and the steps from the fixture. The result is 0 after a normal end and 1 when the launch
 * fails.
 */
#include "engine/platform/DesktopLoop.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/PlatformView.h"
#include "engine/platform/RecordingApplication.h"
#include "engine/scene/Scene.h"
#include "engine/services/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace engine {
namespace {

class DesktopLoopTest : public OffscreenViewFixture {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    // The loop makes or finds the view itself.
    SceneManager::instance().setView(nullptr);
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }

  // A launch as a game writes it: a headless view, the design space, a first scene.
  bool launch() {
    SceneManager& manager = SceneManager::instance();
    if (!platformView("loop", {64, 96}, true)) return false;
    manager.setDesignResolution({640, 960});
    manager.setFrameInterval(kFrame);
    manager.runWithScene(Scene::create());
    return true;
  }

  // Launches with frames of that interval, each frame's step kept in steps.
  void launchCountingSteps(double frameInterval) {
    application.onLaunch = [this, frameInterval] {
      if (!launch()) return false;
      // Replaces the interval that launch() has just set, so it has to come after that call.
      SceneManager::instance().setFrameInterval(frameInterval);
      // An interval of 0 runs the callback in each frame and passes it that frame's step.
      SceneManager::instance().runningScene()->schedule([this](float dt) { steps.push_back(dt); },
                                                        0, "count");
      return true;
    };
  }

  // A frame limit of 0 means no limit, so such a run has to be ended from inside, by a timer or a
  // hook.
  static DesktopLoop::Options stepped(uint64_t frameLimit) {
    DesktopLoop::Options options;
    options.stepped = true;
    options.frameLimit = frameLimit;
    options.headless = true;
    return options;
  }

  RecordingApplication application;
  std::vector<float> steps;
};

TEST_F(DesktopLoopTest, SteppedFramesAdvanceExactlyTheFrameIntervalUpToTheLimit) {
  SceneManager& manager = SceneManager::instance();
  launchCountingSteps(kFrame);
  EXPECT_EQ(DesktopLoop(stepped(12)).run(application), 0);
  EXPECT_EQ(application.calls, std::vector<std::string>{"launch"});
  EXPECT_EQ(manager.frameCount(), 12u);
  EXPECT_DOUBLE_EQ(manager.time(), 12 * kFrame);
  ASSERT_EQ(steps.size(), 12u);
  for (float dt : steps) EXPECT_FLOAT_EQ(dt, static_cast<float>(kFrame));
  // The view made during the launch is kept; the loop makes one itself when it finds none.
  EXPECT_EQ(manager.view()->name(), "loop");
}

TEST_F(DesktopLoopTest, ASteppedFrameStartsOnceTheAnswersUnderWayAreHandedOver) {
  // Slower than the whole run would take without waiting.
  LocalHttpServer server([](httplib::Server& routes, LocalHttpServer&) {
    routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      response.set_content("late", "text/plain");
    });
  });
  ASSERT_TRUE(server.isListening());
  HttpClient client;
  SceneManager& manager = SceneManager::instance();
  // Number of the frame about to start when the answer arrives: a count of 0 plus 1 gives 1.
  // Without the wait the three frames would be over before the 300 ms answer, and this would stay
  // 0.
  uint64_t answeredInFrame = 0;
  application.onLaunch = [&] {
    if (!launch()) return false;
    client.send({"slow", server.url("/slow"), 4},
                [&](const HttpResponse&) { answeredInFrame = manager.frameCount() + 1; });
    return true;
  };
  EXPECT_EQ(DesktopLoop(stepped(3)).run(application), 0);
  EXPECT_EQ(answeredInFrame, 1u);
}

TEST_F(DesktopLoopTest, EndingTheMainLoopStopsAfterThatFrame) {
  SceneManager& manager = SceneManager::instance();
  application.onLaunch = [&] {
    if (!launch()) return false;
    manager.runningScene()->scheduleOnce([&](float) { manager.endMainLoop(); }, 0.2f, "end");
    return true;
  };
  EXPECT_EQ(DesktopLoop(stepped(0)).run(application), 0);
  // The 0.2 second timer fires in the sixth frame, and that frame is still finished and counted
  // before the loop stops.
  EXPECT_EQ(manager.frameCount(), 6u);
}

TEST_F(DesktopLoopTest, TheHookBeforeEachFrameSeesTheFramesSoFarAndCanEndTheRunFirst) {
  SceneManager& manager = SceneManager::instance();
  application.onLaunch = [&] { return launch(); };
  std::vector<uint64_t> seen;
  DesktopLoop::Options options = stepped(0);
  options.beforeFrame = [&] {
    seen.push_back(manager.frameCount());
    // Ending the loop from the hook takes effect before the frame it precedes. The hook therefore
    // runs four times, seeing 0 to 3, but the fourth frame does not run.
    if (manager.frameCount() == 3) manager.endMainLoop();
  };
  EXPECT_EQ(DesktopLoop(options).run(application), 0);
  EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2, 3}));
  EXPECT_EQ(manager.frameCount(), 3u);
}

TEST_F(DesktopLoopTest, AFailedLaunchRunsNoFrame) {
  application.onLaunch = [] { return false; };
  EXPECT_EQ(DesktopLoop(stepped(5)).run(application), 1);
  EXPECT_EQ(SceneManager::instance().frameCount(), 0u);
  // The fallback view is not made after a failed launch.
  EXPECT_EQ(SceneManager::instance().view(), nullptr);
}

TEST_F(DesktopLoopTest, MakesTheViewWhenTheLaunchMadeNone) {
  DesktopLoop::Options options = stepped(2);
  options.viewName = "fallback";
  options.frameSize = {32, 48};
  // No launch callback is set, so the launch succeeds without a view and the loop builds one from
  // the name and size in the options.
  EXPECT_EQ(DesktopLoop(options).run(application), 0);
  View* view = SceneManager::instance().view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "fallback");
  EXPECT_EQ(view->frameSize(), Size(32, 48));
}

TEST_F(DesktopLoopTest, TheBackgroundCallbackStopsFramesWhileTheLoopGoesOn) {
  SceneManager& manager = SceneManager::instance();
  application.onLaunch = [&] {
    if (!launch()) return false;
    manager.runningScene()->scheduleOnce(
        [](float) {
          SDL_Event event{};
          event.type = SDL_WINDOWEVENT;
          event.window.event = SDL_WINDOWEVENT_MINIMIZED;
          // The event must carry the real window id, because the view ignores window events that
          // belong to another window.
          event.window.windowID =
              static_cast<DesktopView*>(SceneManager::instance().view())->windowId();
          SDL_PushEvent(&event);
        },
        0.05f, "minimise");
    return true;
  };
  application.onBackground = [&] { manager.stopLoop(); };
  // The run ends although just 2 of the 10 frames took place, so the limit counts turns of the
  // loop and a stopped loop still reaches it.
  EXPECT_EQ(DesktopLoop(stepped(10)).run(application), 0);
  EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "background"}));
  // The second frame minimised the window; the turns after it ran no frame.
  EXPECT_EQ(manager.frameCount(), 2u);
  EXPECT_TRUE(manager.isLoopStopped());
}

TEST_F(DesktopLoopTest, AQuitWhileStoppedEndsTheLoop) {
  SceneManager& manager = SceneManager::instance();
  application.onLaunch = [&] {
    if (!launch()) return false;
    // Stopped before the first frame, so the quit is seen only if the loop goes on polling events
    // while no frames run.
    manager.stopLoop();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return true;
  };
  // The high limit keeps the run finite even if the quit were missed; the ended flag below tells
  // the two outcomes apart.
  EXPECT_EQ(DesktopLoop(stepped(1000)).run(application), 0);
  EXPECT_TRUE(manager.isMainLoopEnded());
  EXPECT_EQ(manager.frameCount(), 0u);
}

TEST_F(DesktopLoopTest, RealTimeFramesAdvanceByTheClockWithinTheCap) {
  launchCountingSteps(1.0 / 240);
  DesktopLoop::Options options = stepped(3);
  options.stepped = false;
  // Upper bound for a single measured step, so a long stall cannot push the scene forward by more
  // than half a second at once.
  options.maxFrameSeconds = 0.5;
  EXPECT_EQ(DesktopLoop(options).run(application), 0);
  ASSERT_EQ(steps.size(), 3u);
  for (float dt : steps) {
    // Measured time differs from run to run, so the steps are checked against bounds and not
    // against the interval.
    EXPECT_GT(dt, 0);
    EXPECT_LE(dt, 0.5f);
  }
}

TEST_F(DesktopLoopTest, PacedFramesWaitForTheWallClockButAdvanceExactlyTheFrameInterval) {
  launchCountingSteps(1.0 / 240);
  DesktopLoop::Options options = stepped(4);
  // Pacing spaces the frames out in real time but leaves the step fixed, so four frames still add
  // up to 4/240 of a second however long the waits were.
  options.paced = true;
  EXPECT_EQ(DesktopLoop(options).run(application), 0);
  ASSERT_EQ(steps.size(), 4u);
  for (float dt : steps) EXPECT_FLOAT_EQ(dt, static_cast<float>(1.0 / 240));
  EXPECT_DOUBLE_EQ(SceneManager::instance().time(), 4.0 / 240);
}

}  // namespace
}  // namespace engine
