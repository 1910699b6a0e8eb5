/*
 * Launches the game application through the harness and checks what a start leaves in the engine:
 * view, frame interval, search paths, GL attributes and running scene. Much of that state sits in
 * process-wide singletons, so several tests first write values that differ from the expected ones,
 * then launch and read them back. Frames are stepped by hand, which lets a test count how far a
 * scene has got before and after a stay in the background. The last tests cover the native entry
 * point and the registry that makes scenes by name.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/NativeEntry.h"
#include "app/SceneRegistry.h"
#include "engine/assets/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "scenes/Policy.h"
#include "tests/game/support/GameHarness.h"

namespace {

using GameApplicationTest = GameHarness;

TEST_F(GameApplicationTest, LaunchSetsUpTheViewClockPathsAndRunsPolicyAtOnce) {
  engine::SceneManager& manager = engine::SceneManager::instance();
  engine::View* existing = manager.view();
  // The interval of 1/60 s and the empty path list are set so that the 1/30 s and the five paths
  // found below must come from the launch and not from an earlier state.
  manager.setFrameInterval(1.0 / 60.0);
  engine::FileSystem::instance().setSearchPaths({});
  launch();

  EXPECT_EQ(manager.view(), existing);
  EXPECT_DOUBLE_EQ(manager.frameInterval(), 1.0 / 30.0);
  EXPECT_EQ(existing->designResolutionSize(), engine::Size(640, 960));
  EXPECT_EQ(existing->resolutionPolicy(), engine::ResolutionPolicy::ExactFit);
  const std::string root = std::string(GAME_DATA_DIR) + "/";
  const std::vector<std::string> paths = {root, root + "Armatures/", root + "misc/",
                                          root + "scenes/", root + "sounds/"};
  EXPECT_EQ(engine::FileSystem::instance().searchPaths(), paths);
  EXPECT_FALSE(isFading());
  EXPECT_EQ(runningSceneName(), "Policy");
  EXPECT_NE(layerAs<Policy>(), nullptr);
  ASSERT_FALSE(trace.ofKind("scene").empty());
  EXPECT_EQ(std::get<std::string>(trace.ofKind("scene").front().field("name")), "Policy");
}

TEST_F(GameApplicationTest, ASecondLaunchKeepsTheSearchPathsOnce) {
  launch();
  // The scene manager and the application start afresh, but the file system is not reset here. A
  // launch that simply appended its five paths again would leave ten.
  engine::SceneManager::instance().reset();
  application.reset();
  launch();
  EXPECT_EQ(engine::FileSystem::instance().searchPaths().size(), 5u);
}

TEST_F(GameApplicationTest, AsksForEightBitColourDepth24AndStencil8) {
  // Ones differ from each expected value, so the checks cannot pass on attributes left by an
  // earlier launch.
  engine::Application::setGLContextAttributes({1, 1, 1, 1, 1, 1});
  launch();
  const engine::GLContextAttributes& attributes = engine::Application::glContextAttributes();
  EXPECT_EQ(attributes.redBits, 8);
  EXPECT_EQ(attributes.greenBits, 8);
  EXPECT_EQ(attributes.blueBits, 8);
  EXPECT_EQ(attributes.alphaBits, 8);
  EXPECT_EQ(attributes.depthBits, 24);
  EXPECT_EQ(attributes.stencilBits, 8);
}

TEST_F(GameApplicationTest, QaMayStartElsewhereAndAnUnknownSceneFallsBackToPolicy) {
  launch("NoSuchScene");
  EXPECT_TRUE(log.contains("starting with Policy instead of NoSuchScene"));
  EXPECT_EQ(runningSceneName(), "Policy");
}

TEST_F(GameApplicationTest, TheBackgroundStopsTheFrameLoopUntilTheForeground) {
  launch();
  engine::SceneManager& manager = engine::SceneManager::instance();
  stepFrames(5);
  application->applicationDidEnterBackground();
  const uint64_t frames = manager.frameCount();
  // Thirty frames are well past the 7 that were left before the hand-over, so a loop that kept
  // running would show both in the frame count and as a fade.
  stepFrames(30);
  EXPECT_EQ(manager.frameCount(), frames);
  EXPECT_FALSE(isFading());
  application->applicationWillEnterForeground();
  // Policy's hand-over was 7 frames away when the game left; it comes 7 frames after.
  stepFrames(6);
  // Either sign counts as the hand-over: the log line if no Splash scene is registered, a fade if
  // one is. With 5 frames stepped before the pause, the sixth after it is number 11 and must show
  // neither; the seventh is number 12 and must show one.
  EXPECT_FALSE(log.contains("no scene named Splash") || isFading());
  stepFrames(1);
  EXPECT_TRUE(log.contains("no scene named Splash") || isFading());
}

TEST_F(GameApplicationTest, WithoutAViewItMakesOneCalledThisGame) {
  // The final 0 keeps a driver that the environment already names; otherwise the window is made
  // offscreen and needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::SceneManager::instance().setView(nullptr);
  application = std::make_unique<GameApplication>();
  // The options have to be set before applicationDidFinishLaunching, which makes the view. The
  // frame is half the design size each way, so mixing up the two sizes would fail the checks
  // below.
  application->setViewOptions({320, 480}, true);
  ASSERT_TRUE(application->applicationDidFinishLaunching());
  engine::View* view = engine::SceneManager::instance().view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "thisGame");
  EXPECT_EQ(view->frameSize(), engine::Size(320, 480));
  EXPECT_EQ(view->designResolutionSize(), engine::Size(640, 960));
}

TEST_F(GameApplicationTest, TheStartSceneDrawsNothingOnTheWholeScreen) {
  launch("Policy", Pixels::Offscreen);
  const engine::Image frame = captureFrame();
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 960);
  // Two opposite corners and the middle stand for the whole picture. Pixel indices start at zero,
  // so 639 and 959 are the last ones in a 640 x 960 frame.
  for (const auto& [x, y] : {std::pair{0, 0}, {320, 480}, {639, 959}})
    EXPECT_EQ(frame.pixel(x, y), 0x000000ffu) << x << "," << y;
}

TEST(NativeEntryTest, LogsUnderMainAndCreatesTheOneApplication) {
  // The recorder must exist before the entry point runs, or the first line, whose tag is checked,
  // would be missed.
  engine::LogRecorder log;
  ASSERT_EQ(engine::Application::instance(), nullptr);
  gameApplicationInit(nullptr);
  GameApplication* application = GameApplication::instance();
  ASSERT_NE(application, nullptr);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().front().tag, "main");
  EXPECT_EQ(log.lines().front().priority, engine::LogPriority::Debug);
  gameApplicationInit(nullptr);
  EXPECT_EQ(GameApplication::instance(), application);
  // The test holds just a raw pointer and deletes the application itself; one left alive would
  // still be there for later tests in the same process.
  delete application;
}

using SceneRegistryTest = GameHarness;

TEST_F(SceneRegistryTest, MakesScenesNamedAfterTheirClass) {
  engine::Scene* scene = SceneRegistry::createScene("Policy");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "Policy");
  ASSERT_EQ(scene->childrenCount(), 1u);
  EXPECT_NE(dynamic_cast<Policy*>(scene->children().front()), nullptr);
  const std::vector<std::string> names = SceneRegistry::names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Policy"), names.end());
}

TEST_F(SceneRegistryTest, AnUnknownNameGivesNothingAndALogLine) {
  EXPECT_EQ(SceneRegistry::find("Nowhere"), nullptr);
  EXPECT_EQ(SceneRegistry::createScene("Nowhere"), nullptr);
  EXPECT_TRUE(log.contains("no scene named Nowhere"));
}

}  // namespace
