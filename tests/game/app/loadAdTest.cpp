/*
 * Runs the ad-loading overlay through simulated time and compares the messages sent to the
 * platform, the stored flags and the overlay's nodes at chosen moments. A small scene starts the
 * overlay from its own init(), so stored timings have to be written before open(). From there
 * stepTo() moves to moments counted from the opening, and handleNativeCall() plays the platform's
 * answer.
 */
#include "app/loadAd.h"

#include <gtest/gtest.h>

#include <string>

#include "app/LayerFactory.h"
#include "common/StoredKeys.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "promo/NDKHelper.h"
#include "promo/NativeCallHandler.h"
#include "tests/game/support/GameHarness.h"

namespace {

// Covers itself with the ad-loading overlay while it is created, as the step scenes do.
class StepLikeScene : public loadAd {
 public:
  static engine::Scene* createScene() {
    return LayerFactory<StepLikeScene>::createScene("StepLikeScene");
  }
  // The menu has to exist before loadInterAd() receives it, since the overlay disables it while
  // loading. The call is made during init, so the overlay is already up when the scene is first
  // shown.
  bool init() override {
    if (!loadAd::init()) return false;
    menu = engine::Menu::create();
    addChild(menu);
    loadInterAd(this, menu);
    return true;
  }
  engine::Menu* menu = nullptr;

 private:
  // The constructor is private, so the factory that builds the scene needs this friendship.
  friend LayerFactory<StepLikeScene>;
  StepLikeScene() = default;
};

class LoadAdTest : public GameHarness {
 protected:
  // The selector list is static and outlives a test. Clearing it before and after keeps the size
  // check below at exactly one entry.
  void SetUp() override {
    GameHarness::SetUp();
    NDKHelper::selectorList().clear();
  }
  void TearDown() override {
    NDKHelper::selectorList().clear();
    GameHarness::TearDown();
  }
  // The one frame stepped here is not added to elapsed, so the times given to stepTo() count from
  // after it.
  StepLikeScene* open() {
    showScene(StepLikeScene::createScene());
    stepFrames(1);
    return layerAs<StepLikeScene>();
  }
  int sent(const std::string& name) const { return platform.count(name); }
  // Steps to the time since the scene opened (whole frames).
  void stepTo(double seconds) {
    // Only the difference is stepped: going from 1.9 to 2.1 runs 0.2 s.
    stepSeconds(seconds - elapsed);
    elapsed = seconds;
  }
  double elapsed = 0;
};

// With nothing stored, the interstitial is loaded at about 2 s and shown at about 6 s. Each moment
// is bracketed by a check 0.1 s before it and one 0.1 s after it.
TEST_F(LoadAdTest, DefaultTimingRequestsShowsAndClosesWithoutAnAnswer) {
  StepLikeScene* scene = open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(platform.messages.at(0), R"({"calling_method_name":"hideAd"})");
  EXPECT_EQ(
      platform.messages.at(1),
      R"({"calling_method_name":"requestAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})");
  EXPECT_TRUE(StoredKeys::kIsOnLoading.read());
  EXPECT_FALSE(scene->menu->isEnabled());
  ASSERT_NE(scene->overlayBg.get(), nullptr);
  EXPECT_EQ(scene->overlayBg.get()->parent(), scene);
  EXPECT_EQ(scene->overlayBg.get()->localZOrder(), 20);

  stepTo(1.9);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 0);
  stepTo(2.1);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 1);
  ASSERT_EQ(NDKHelper::selectorList().size(), 1u);
  EXPECT_EQ(NDKHelper::selectorList()[0].getName(), "onCloseReturn");

  stepTo(3.5);
  EXPECT_GT(scene->overlayProgress.get()->percentage(), 40.0f);
  stepTo(5.9);
  EXPECT_EQ(sent("showAd"), 0);
  stepTo(6.1);
  EXPECT_EQ(sent("showAd"), 1);
  EXPECT_FALSE(StoredKeys::kIsOnLoading.read());
  EXPECT_TRUE(log.contains("i am back form hell"));
  // The overlay outlasts the showAd message by a moment: still there at 6.1 s, gone by 6.3 s.
  EXPECT_NE(scene->overlayBg.get(), nullptr);
  stepTo(6.3);
  EXPECT_EQ(scene->overlayBg.get(), nullptr);
  EXPECT_EQ(scene->overlayTitle.get(), nullptr);
  EXPECT_TRUE(scene->menu->isEnabled());
}

// Use case 3 loads between 0.1 and 0.3 s and has closed by 0.5 s, with the progress bar still at 0
// in between.
TEST_F(LoadAdTest, QuickTimingLeavesTheBarEmpty) {
  StoredKeys::kUseCase.write(3);
  StepLikeScene* scene = open();
  stepTo(0.1);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 0);
  stepTo(0.3);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 1);
  EXPECT_FLOAT_EQ(scene->overlayProgress.get()->percentage(), 0.0f);
  EXPECT_NE(scene->overlayBg.get(), nullptr);
  stepTo(0.5);
  EXPECT_EQ(scene->overlayBg.get(), nullptr);
  EXPECT_EQ(sent("showAd"), 1);
  EXPECT_TRUE(log.contains("i am back form another hell"));
}

TEST_F(LoadAdTest, AnUnknownUseCaseClosesAsTheQuickTimingDoes) {
  StoredKeys::kUseCase.write(7);
  StepLikeScene* scene = open();
  EXPECT_TRUE(log.contains("useCase 7 is not 1, 2 or 3"));
  stepTo(0.5);
  EXPECT_EQ(scene->overlayBg.get(), nullptr);
  EXPECT_TRUE(scene->menu->isEnabled());
}

// The answer comes at 3.0 s, after onCloseReturn was registered at about 2 s. Stepping on to 7.0 s
// passes the usual 6 s close, so a timer left running would send showAd.
TEST_F(LoadAdTest, AnAnswerClosesAtOnceAndStopsTheTimedClose) {
  StepLikeScene* scene = open();
  stepTo(3.0);
  handleNativeCall(R"({"calling_method_name":"onCloseReturn"})");
  stepTo(3.1);
  EXPECT_TRUE(log.contains("i am called onCloseReturn"));
  EXPECT_EQ(scene->overlayBg.get(), nullptr);
  EXPECT_FALSE(StoredKeys::kIsOnLoading.read());
  EXPECT_TRUE(scene->menu->isEnabled());
  stepTo(7.0);
  EXPECT_EQ(sent("showAd"), 0);
}

// Stored timings come from the remote rules, so they may hold anything; the overlay keeps to
// 0 to 60 s whatever they say.
struct HeldTimingCase {
  int load;
  int show;
  // Both times are seconds since the scene opened, while load and show are the raw stored values.
  double showRequestAt;
  double closedAt;
};

class LoadAdHeldTiming : public LoadAdTest, public testing::WithParamInterface<HeldTimingCase> {};

TEST_P(LoadAdHeldTiming, RequestsAndClosesWithinAMinute) {
  const HeldTimingCase timing = GetParam();
  StoredKeys::kLoad.write(timing.load);
  StoredKeys::kShow.write(timing.show);
  StepLikeScene* scene = open();
  stepTo(timing.showRequestAt - 0.1);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 0);
  stepTo(timing.showRequestAt + 0.1);
  EXPECT_EQ(sent("loadAdMobInterstitial"), 1);
  stepTo(timing.closedAt - 0.1);
  EXPECT_NE(scene->overlayBg.get(), nullptr);
  stepTo(timing.closedAt + 0.3);
  EXPECT_EQ(scene->overlayBg.get(), nullptr);
}

// Show sets the load request and load sets the close, each held to 0 to 60 and followed by one
// more second. So 90 and 30 give a request at 30 + 1 = 31 and a close at 60 + 1 = 61, and negative
// values give 1 for both. The lowest int is written as a subtraction because its digits alone do
// not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, LoadAdHeldTiming,
                         testing::Values(HeldTimingCase{2147483647, 2147483647, 61, 61},
                                         HeldTimingCase{90, 30, 31, 61},
                                         HeldTimingCase{-7, -2147483647 - 1, 1, 1}));

TEST_F(LoadAdTest, AnAnswerAfterTheTimedCloseOnlyRefitsTheLayer) {
  StepLikeScene* scene = open();
  stepTo(6.5);
  ASSERT_EQ(scene->overlayBg.get(), nullptr);
  // The timed close has already cleared this flag, so it is set again to show that the late answer
  // clears it too.
  StoredKeys::kIsOnLoading.write(true);
  StoredKeys::kScaleY.write(true);
  StoredKeys::kAdData.write(96);
  handleNativeCall(R"({"calling_method_name":"onCloseReturn"})");
  stepTo(6.6);
  EXPECT_TRUE(log.contains("i am called onCloseReturn"));
  EXPECT_FALSE(StoredKeys::kIsOnLoading.read());
  EXPECT_FLOAT_EQ(scene->scaleY(), 0.9f);
}

TEST_F(LoadAdTest, AReportedBannerSqueezesLaterFittedLayers) {
  engine::SceneManager::instance().view()->setFrameSize({1080, 1920});
  StoredKeys::kUseCase.write(3);
  StepLikeScene* scene = open();
  NDKHelper::AddSelector("bannerSel", "returnFromBanner",
                         static_cast<SEL_CallFuncND>(&loadBanner::returnFromBanner), scene);
  // The banner height arrives as text and is stored as the number 96. On a frame 1920 high the
  // layer is then scaled to 1 - 96 / 1920 = 0.95.
  handleNativeCall(
      R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"96"}})");
  EXPECT_EQ(StoredKeys::kAdData.read(), 96);
  stepTo(0.5);
  EXPECT_FLOAT_EQ(scene->scaleY(), 0.95f);
  EXPECT_FLOAT_EQ(scene->scaleX(), 1.0f);
  EXPECT_EQ(scene->anchorPoint().x, 0.0f);
  EXPECT_EQ(scene->anchorPoint().y, 0.0f);
  EXPECT_TRUE(log.contains("device scene height 1920"));
  loadBanner::stretchBack(scene);
  EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
}

TEST_F(LoadAdTest, ABannerIsRequestedOnlyWhenScenesMay) {
  StepLikeScene* scene = open();
  // Opening has already sent messages, so they are dropped to leave only what setSceneScale()
  // sends.
  platform.messages.clear();
  scene->setSceneScale(scene);
  EXPECT_TRUE(platform.messages.empty());
  StoredKeys::kBannerAllowed.write(true);
  scene->setSceneScale(scene);
  EXPECT_EQ(
      platform.messages,
      std::vector<std::string>{
          R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"});
  EXPECT_EQ(scene->bannerLayer.get(), scene);
}

TEST_F(LoadAdTest, ThePortraitBackdropIsTurned) {
  StepLikeScene* scene = open();
  engine::Node* backdrop = nullptr;
  for (engine::Node* child : scene->overlayBg.get()->children()) {
    if (child->localZOrder() == 1) backdrop = child;
  }
  ASSERT_NE(backdrop, nullptr);
  EXPECT_FLOAT_EQ(backdrop->rotation(), 90.0f);
  EXPECT_EQ(backdrop->position(), (engine::Vec2{320, 480}));
  // The strip lies 34 percent of 960 below the middle: 480 - 326.4 = 153.6.
  EXPECT_EQ(scene->stripPosition, (engine::Vec2{320, 480 - 960 * 34 / 100.0f}));
}

}  // namespace
