/*
 * Drives real scenes through SceneManager with the profiler attached as its frame observer, then
 * checks the figures it keeps per scene name. Wall time and CPU time come from two globals that
 * move just where a test adds to them, so the expected figures are exact sums of simulated costs.
 * A test makes a scene holding one Workload, sets its costs, steps frames and reads the figures.
 * Neither global is set back between tests, so expectations rest on differences between times, not
 * on absolute ones.
 */
#include "desktop/ScenePerformance.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/SceneManager.h"
#include "support/RecordingView.h"

namespace runner {
namespace {

using std::chrono::milliseconds;

// The profiler's clocks, moved only by the work the tests simulate.
ScenePerformance::Clock::time_point manualNow;
ScenePerformance::Clock::time_point readManualClock() {
  return manualNow;
}
double manualCpu = 0;
double readManualCpu() {
  return manualCpu;
}

// Spends set amounts of the manual clock in its update and its draw.
class Workload : public engine::Node {
 public:
  // The caller does not own the result: autorelease gives the reference up, so a parent must take
  // the node before the pool drains.
  static Workload* create() {
    auto* node = new Workload();
    node->init();
    node->autorelease();
    return node;
  }
  void onEnter() override {
    Node::onEnter();
    scheduleUpdate();
  }
  void update(float) override {
    manualNow += updateCost;
    // The hook is taken out of the member before it runs, so it fires in one update and not again.
    // The taken copy lives until the call returns, even if the hook replaces the scene this node
    // belongs to.
    if (duringUpdate) std::exchange(duringUpdate, nullptr)();
  }
  void draw(engine::Renderer& renderer, const engine::Mat4& transform) override {
    manualNow += drawCost;
    if (!coversLowerHalf) return;
    // In local units, 640 by 480 is half of the 640 by 960 design resolution, which is where the
    // 0.5 screens expected of a frame comes from.
    const engine::Vertex quad[4] = {{{0, 0, 0}, {}, 0, 0},
                                    {{640, 0, 0}, {}, 0, 0},
                                    {{0, 480, 0}, {}, 0, 0},
                                    {{640, 480, 0}, {}, 0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    renderer.addTriangles(0, nullptr, engine::BlendMode::Alpha, transform, quad, kIndices);
  }

  bool coversLowerHalf = false;
  milliseconds updateCost{0};
  milliseconds drawCost{0};
  std::function<void()> duringUpdate;
};

class ScenePerformanceTest : public ::testing::Test {
 protected:
  // The observer is attached last, after the manager has been reset and has its view and
  // resolution, so the profile hears nothing of the setup.
  void SetUp() override {
    engine::SceneManager& manager = engine::SceneManager::instance();
    manager.reset();
    manager.setView(engine::RecordingView::create());
    manager.setDesignResolution({640, 960});
    manager.setFrameObserver(&profile);
  }
  // The observer is detached first: the profile is a member of the fixture, and the manager
  // outlives it. Draining the pool at the end releases what the test left there, so that nothing
  // carries over to the next test.
  void TearDown() override {
    engine::SceneManager& manager = engine::SceneManager::instance();
    manager.setFrameObserver(nullptr);
    manager.reset();
    manager.setView(nullptr);
    engine::AutoreleasePool::instance().drain();
  }

  // Hands back the scene and, through the reference, its workload. The scene holds the workload,
  // so that pointer is good just as long as the scene lives.
  static engine::Scene* makeScene(const char* name, Workload*& work) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(name);
    work = Workload::create();
    scene->addChild(work);
    return scene;
  }
  // The 1/30 s is game time for the manager. It does not move the profiler's clock, so a frame
  // whose workload has no cost measures 0 ms.
  static void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::SceneManager::instance().stepFrame(1.0 / 30.0);
  }
  // A name without figures fails the test but still returns empty figures, so the checks after it
  // run and fail with their own messages.
  ScenePerformance::SceneFigures figuresOf(const std::string& name) const {
    for (const auto& scene : profile.figures()) {
      if (scene.name == name) return scene;
    }
    ADD_FAILURE() << "no figures for " << name;
    return {};
  }

  ScenePerformance profile{&readManualClock, ScenePerformance::kSampleCapacity, &readManualCpu};
};

TEST_F(ScenePerformanceTest, AFrameIsTimedOnceTheGpuHasDrawnIt) {
  auto* view = static_cast<engine::RecordingView*>(engine::SceneManager::instance().view());
  // Stands for the GPU's share: 6 ms pass while the device finishes a frame, which the profiler
  // must count as drawing.
  view->device.whileFinishing = [] { manualNow += milliseconds(6); };
  Workload* work = nullptr;
  engine::SceneManager::instance().runWithScene(makeScene("Menu", work));
  work->updateCost = milliseconds(1);
  work->drawCost = milliseconds(2);
  work->duringUpdate = [] { manualCpu += 0.5; };
  work->coversLowerHalf = true;
  engine::Image image;
  image.width = 4;
  image.height = 2;
  image.rgba.assign(32, 0);
  // 4 by 2 pixels at 4 bytes each make the 32 bytes expected below.
  engine::TextureCache::instance().addImage(image, "held");
  stepFrames(3);
  // The cache is shared between tests, so it is emptied here. The figures read afterwards still
  // report the texture, as they were gathered while the frames ran.
  engine::TextureCache::instance().removeAllTextures();

  const auto menu = figuresOf("Menu");
  // Drawing is 2 ms in the node plus 6 ms of finishing, and the whole frame adds the 1 ms update
  // to make 9.
  EXPECT_DOUBLE_EQ(menu.drawMedian, 8);
  EXPECT_DOUBLE_EQ(menu.frameMedian, 9);
  EXPECT_DOUBLE_EQ(menu.frameP99, 9);
  // Only the first frame's update spent CPU.
  EXPECT_DOUBLE_EQ(menu.cpuMean, 0.5 / 3);
  EXPECT_DOUBLE_EQ(menu.screensMean, 0.5);
  EXPECT_EQ(menu.textures, 1u);
  EXPECT_EQ(menu.textureBytes, 32u);
  // The first frame waited for the GPU too.
  EXPECT_EQ(menu.firstFrame, std::vector<double>{9});
}

TEST_F(ScenePerformanceTest, TimesUpdateAndDrawOfEachSceneWithNearestRankPercentiles) {
  Workload* menuWork = nullptr;
  engine::SceneManager::instance().runWithScene(makeScene("Menu", menuWork));
  menuWork->updateCost = milliseconds(2);
  menuWork->drawCost = milliseconds(5);
  stepFrames(98);
  // Two slow frames of a hundred: the 99th percentile is the first of them, the median none.
  menuWork->updateCost = milliseconds(30);
  menuWork->drawCost = milliseconds(40);
  // In sorted order the slow frames take places 99 and 100. Nearest rank puts the 99th percentile
  // at place 99, so it reads 30 and 40 ms, with no interpolation towards the fast frames; a single
  // slow frame would have left it at 2 and 5.
  stepFrames(2);

  const auto menu = figuresOf("Menu");
  EXPECT_EQ(menu.frames, 100u);
  EXPECT_EQ(menu.timedFrames, 100u);
  EXPECT_DOUBLE_EQ(menu.updateMedian, 2);
  EXPECT_DOUBLE_EQ(menu.updateP99, 30);
  EXPECT_DOUBLE_EQ(menu.drawMedian, 5);
  EXPECT_DOUBLE_EQ(menu.drawP99, 40);
}

TEST_F(ScenePerformanceTest, FirstFrameRunsFromTheWorkThatMadeTheScene) {
  Workload* firstWork = nullptr;
  engine::SceneManager::instance().runWithScene(makeScene("First", firstWork));
  stepFrames(3);
  // Made in an update: from the start of that frame, the making included.
  Workload* madeInFrameWork = nullptr;
  firstWork->updateCost = milliseconds(2);
  // The captured locals outlive the hook, which runs within the stepFrames call just below.
  firstWork->duringUpdate = [&] {
    manualNow += milliseconds(7);
    engine::SceneManager::instance().replaceScene(makeScene("MadeInFrame", madeInFrameWork));
    madeInFrameWork->drawCost = milliseconds(3);
  };
  stepFrames(1);
  // 2 ms of update, 7 ms in the hook and 3 ms of the new scene's draw make 12. The frame belongs
  // to the scene it ended up showing, so First stays at 3 frames.
  EXPECT_EQ(figuresOf("MadeInFrame").firstFrame, std::vector<double>{12});
  stepFrames(2);

  // Made between frames (a touch): from the end of the frame before; its own update first
  // runs in the frame after the one that shows it.
  manualNow += milliseconds(4);
  Workload* madeBetweenWork = nullptr;
  manualNow += milliseconds(6);
  engine::SceneManager::instance().replaceScene(makeScene("MadeBetween", madeBetweenWork));
  madeBetweenWork->updateCost = milliseconds(1);
  madeBetweenWork->drawCost = milliseconds(3);
  manualNow += milliseconds(20);
  stepFrames(5);
  const auto between = figuresOf("MadeBetween");
  // 4 + 6 + 20 ms between the frames plus the 3 ms draw make 33. The first 4 ms count although
  // they passed before the scene was made, and the 1 ms update is left out.
  EXPECT_EQ(between.firstFrame, std::vector<double>{33});
  EXPECT_EQ(between.frames, 5u);
  EXPECT_EQ(figuresOf("MadeInFrame").frames, 3u);
  EXPECT_EQ(figuresOf("First").frames, 3u);
}

TEST_F(ScenePerformanceTest, AFadeCountsEachFrameForTheSceneItShows) {
  Workload* outgoingWork = nullptr;
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.runWithScene(makeScene("Outgoing", outgoingWork));
  outgoingWork->drawCost = milliseconds(5);
  stepFrames(10);
  Workload* incomingWork = nullptr;
  // 0.4 s is 12 frames, so the switch is due around the sixth. The bounds of 5 and 7 below leave a
  // frame either way for the exact step on which it falls.
  manager.replaceSceneWithFade(makeScene("Incoming", incomingWork), 0.4f);
  incomingWork->drawCost = milliseconds(5);
  stepFrames(20);

  const auto outgoing = figuresOf("Outgoing");
  const auto incoming = figuresOf("Incoming");
  const uint64_t fadeFramesShowingOutgoing = outgoing.frames - 10;
  EXPECT_GE(fadeFramesShowingOutgoing, 5u);
  EXPECT_LE(fadeFramesShowingOutgoing, 7u);
  EXPECT_EQ(outgoing.frames + incoming.frames, 30u);
  // Shown halfway through the fade: every frame until then spent one draw of 5 ms.
  EXPECT_EQ(incoming.firstFrame,
            std::vector<double>{5.0 * static_cast<double>(fadeFramesShowingOutgoing + 1)});
}

TEST_F(ScenePerformanceTest, ASceneShownAgainAddsAFirstFrameAndKeepsOneBucket) {
  engine::SceneManager& manager = engine::SceneManager::instance();
  Workload* work = nullptr;
  manager.runWithScene(makeScene("Menu", work));
  stepFrames(2);
  // The same pointer is reused, so from here on it means the newest scene's workload. The 9 ms set
  // later therefore touch just the second Menu.
  manager.replaceScene(makeScene("Shop", work));
  stepFrames(2);
  manager.replaceScene(makeScene("Menu", work));
  work->drawCost = milliseconds(9);
  stepFrames(2);

  // Buckets go by name and not by scene object: two Menu scenes of 2 frames each share one bucket
  // with 4 frames and two first-frame times. It comes first because Menu was shown before Shop.
  const auto all = profile.figures();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "Menu");
  EXPECT_EQ(all[0].frames, 4u);
  EXPECT_EQ(all[0].firstFrame, (std::vector<double>{0, 9}));
  const std::string report = profile.report();
  EXPECT_NE(report.find("shown 2 times, longest 9.0"), std::string::npos) << report;
  EXPECT_NE(report.find("Shop"), std::string::npos) << report;
}

// Builds its own setup because the fixture's profile has the full capacity. With room for 4
// samples, frames 5 to 10 still raise the frame count but leave no times.
TEST(ScenePerformanceBufferTest, FramesPastTheSampleBufferAreCountedButNotTimed) {
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.reset();
  manager.setView(engine::RecordingView::create());
  ScenePerformance profile(&readManualClock, 4);
  manager.setFrameObserver(&profile);
  engine::Scene* scene = engine::Scene::create();
  scene->setName("Long");
  manager.runWithScene(scene);
  for (int i = 0; i < 10; ++i) manager.stepFrame(1.0 / 30.0);
  // Detached before the local profile goes out of scope. Its figures stay readable after the scene
  // and the view are gone.
  manager.setFrameObserver(nullptr);
  manager.reset();
  manager.setView(nullptr);
  engine::AutoreleasePool::instance().drain();

  const auto all = profile.figures();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].frames, 10u);
  EXPECT_EQ(all[0].timedFrames, 4u);
  EXPECT_NE(profile.report().find("4 of them timed"), std::string::npos);
}

}  // namespace
}  // namespace runner
