/*
 * Checks the desktop's simulated platform side: messages from the game reach a live
 * DesktopPlatformSide, and its answers come back through stored keys, the overlay and the selector
 * list. Each test constructs its own side and sends it messages; where time matters, play advances
 * the frames and lets the side answer before each one. The fixture's trace and log show what was
 * sent and reported.
 */
#include "desktop/DesktopPlatformSide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/loadBanner.h"
#include "common/StoredKeys.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "engine/services/KeyValueStore.h"
#include "promo/NDKHelper.h"
#include "promo/SendMessageWithParams.h"
#include "support/EngineFixture.h"
#include "support/RecordingTraceSink.h"
#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

// A scene layer that asks for a banner and notes the interstitial's close.
class AdProbe : public loadBanner {
 public:
  static AdProbe* create() {
    auto* probe = new AdProbe();
    probe->autorelease();
    return probe;
  }
  // The parameters match SEL_CallFuncND, the type askToShowInterstitial casts this method to.
  void closed(engine::Node*, void*) { ++closes; }
  int closes = 0;
};

// Points the writable folder and the key-value store at a temporary folder. These and the selector
// list are shared by the whole process, so they are set up or cleared around each test to keep one
// from seeing what another left.
class DesktopPlatformSideTest : public engine::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::FileSystem::instance().setWritableFolder(folder.path());
    engine::KeyValueStore::instance().setFilePath(folder.path() + "settings.sqlite");
    NDKHelper::selectorList().clear();
    probe = AdProbe::create();
    runScene()->addChild(probe);
    stepFrames(1);
  }
  void TearDown() override {
    NDKHelper::selectorList().clear();
    // The store is closed before its path is reset and before the folder member is destroyed,
    // because its file lies in that folder.
    engine::KeyValueStore::instance().close();
    engine::KeyValueStore::instance().setFilePath({});
    EngineFixture::TearDown();
  }
  // Frames as the runner's loop runs them: answers first, then the frame.
  void play(DesktopPlatformSide& side, double seconds) {
    // Thirty frames make a second, and the added 0.5 rounds to the nearest frame: 0.2 seconds give
    // 6 frames, 3.1 seconds give 93.
    for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) {
      side.beforeFrame();
      stepFrames(1);
    }
  }
  std::vector<std::string> sent() const {
    std::vector<std::string> texts;
    for (const auto& event : trace.ofKind("message"))
      texts.push_back(std::get<std::string>(event.field("text")));
    return texts;
  }
  void askToShowInterstitial() {
    // The probe is registered before the message goes out, so that the close has a selector to
    // call and closes can count it.
    NDKHelper::AddSelector("AdSelectors", "onCloseReturn",
                           static_cast<SEL_CallFuncND>(&AdProbe::closed), probe);
    SendMessageWithParams("loadAdMobInterstitial", nullptr);
  }

  engine::TemporaryDirectory folder;
  engine::RecordingTraceSink trace;
  engine::LogRecorder log;
  AdProbe* probe = nullptr;
};

TEST_F(DesktopPlatformSideTest, ABannerRequestIsAnsweredWithItsHeightAfterAShortDelay) {
  DesktopPlatformSide side({96, 3, true});
  probe->loadBannerAd(probe);
  // The first stretch ends 0.1 seconds before the delay and the second 0.1 seconds after it, which
  // pins the answer between them.
  play(side, DesktopPlatformSide::kAnswerDelay - 0.1);
  EXPECT_EQ(StoredKeys::kAdData.read(), 0);
  play(side, 0.2);
  EXPECT_EQ(StoredKeys::kAdData.read(), 96);
  EXPECT_TRUE(StoredKeys::kScaleY.read());
  EXPECT_EQ(
      sent(),
      (std::vector<std::string>{
          R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})",
          R"({"calling_method_name":"hideAd"})"}));
  // The height alone does not bring the banner up; that takes a showAd message.
  EXPECT_FALSE(side.isBannerShown());
  SendMessageWithParams("showAd", nullptr);
  EXPECT_TRUE(side.isBannerShown());
}

TEST_F(DesktopPlatformSideTest, TheBannerStripCoversTheFreeBandAndTheCardTheWindow) {
  engine::SceneManager::instance().view()->setFrameSize({1080, 1920});
  DesktopPlatformSide side({96, 3, true});
  engine::Node* strip = side.overlay()->children().at(0);
  engine::Node* card = side.overlay()->children().at(1);
  EXPECT_FALSE(strip->isVisible());
  SendMessageWithParams("showAd", nullptr);
  EXPECT_TRUE(strip->isVisible());
  // The 1920-pixel window is 960 units high, 2 pixels to a unit, so a banner of 96 takes 48 units
  // and the strip starts at 960 - 48 = 912.
  EXPECT_EQ(strip->boundingBox().origin, engine::Vec2(0, 912));
  EXPECT_EQ(strip->boundingBox().size, engine::Size(640, 48));
  askToShowInterstitial();
  EXPECT_TRUE(card->isVisible());
  // The strip gives way while the card is up and returns when the card closes, with no second
  // showAd.
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(card->boundingBox().size, engine::Size(640, 960));
  play(side, 3.1);
  EXPECT_FALSE(card->isVisible());
  EXPECT_TRUE(strip->isVisible());
  SendMessageWithParams("hideAd", nullptr);
  EXPECT_FALSE(strip->isVisible());
}

TEST_F(DesktopPlatformSideTest, TheInterstitialClosesAfterTheGivenSecondsOrNever) {
  DesktopPlatformSide closing({100, 1.5, true});
  askToShowInterstitial();
  EXPECT_TRUE(closing.isInterstitialShown());
  // 1.4 seconds are 42 frames, short of the 45 that make 1.5; the next 6 frames pass that point,
  // and the close is reported exactly once.
  play(closing, 1.4);
  EXPECT_EQ(probe->closes, 0);
  play(closing, 0.2);
  EXPECT_EQ(probe->closes, 1);
  EXPECT_FALSE(closing.isInterstitialShown());
}

TEST_F(DesktopPlatformSideTest, AnInterstitialThatNeverCloses) {
  // The last value switches closing off, so the 0 seconds do not mean an immediate close: the card
  // still stands after 300 frames.
  DesktopPlatformSide never({100, 0, false});
  askToShowInterstitial();
  play(never, 10);
  EXPECT_EQ(probe->closes, 0);
  EXPECT_TRUE(never.isInterstitialShown());
}

TEST_F(DesktopPlatformSideTest, SavedPhotosAreCopiedIntoThePicturesFolder) {
  DesktopPlatformSide side({100, 3, true});
  // No picture exists yet, so this request is only logged. It uses up no number either: the two
  // later copies are numbered 1 and 2.
  SendMessageWithParams("savePhoto", nullptr);
  EXPECT_TRUE(log.contains("cannot save the photo"));
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the next message needs it.
  std::ofstream(folder.path() + "GalleryImageName.png") << "png";
  SendMessageWithParams("savePhoto", nullptr);
  SendMessageWithParams("savePhoto", nullptr);
  const std::string pictures = folder.path() + "Pictures/";
  EXPECT_TRUE(std::filesystem::exists(pictures + "GalleryImageName-1.png"));
  EXPECT_TRUE(std::filesystem::exists(pictures + "GalleryImageName-2.png"));
  EXPECT_TRUE(log.contains("photo saved to " + pictures + "GalleryImageName-2.png"));
}

}  // namespace
}  // namespace runner
