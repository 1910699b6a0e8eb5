#include "app/mainAd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/StoredKeys.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Initialized.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "promo/PromotionServer.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LocalHttpServer.h"

namespace {

constexpr const char* kIds = "com.maker.zero,com.maker.one,com.maker.two,com.maker.three";
constexpr const char* kPrivacyPage = "https://maker.example/privacy";

std::string rulesWith(const std::string& flagA, const std::string& flagB) {
  return "banner=" + flagA + "|promo=" + flagB + "|useCase=3|load=4|show=2|apps=" + kIds +
         "|sheet=http://maker.example/sheet.png|ad=com.maker.house|adImage=http://maker.example/"
         "ad.png";
}

// The main menu as far as the panel sees it: a layer with a menu, which also records whether
// a touch reached it past the panel.
class HostLayer : public engine::Layer {
 public:
  HostLayer() = default;
  bool init() override {
    if (!engine::Layer::init()) return false;
    menu = engine::Menu::create();
    addChild(menu);
    setTouchEnabled(true);
    return true;
  }
  bool onTouchBegan(engine::Touch&) override {
    ++touchesSeen;
    return false;
  }
  engine::Menu* menu = nullptr;
  int touchesSeen = 0;
};

// Pictures with a distinct colour in each corner, standing in for the downloaded files.
void writeImage(const std::string& path, int width, int height) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &image.rgba[static_cast<size_t>((y * width + x) * 4)];
      pixel[0] = x < width / 2 ? 250 : 10;
      pixel[1] = y < height / 2 ? 250 : 10;
      pixel[2] = 120;
      pixel[3] = 255;
    }
  }
  ASSERT_TRUE(engine::encodePngFile(image, path));
}

class MainAdTest : public GameHarness {
 protected:
  enum Download : unsigned { kNone = 0, kAd = 1, kThumb = 2, kExit = 4 };

  void SetUp() override {
    GameHarness::SetUp();
    server = std::make_unique<engine::LocalHttpServer>(
        [this](httplib::Server& routes, engine::LocalHttpServer& self) {
          auto answer = [this, &self](const httplib::Request&, httplib::Response& response) {
            if (holdAnswers) self.hold();
            response.status = status.load();
            response.set_content("the panel never reads this", "text/plain");
          };
          routes.Get(PromotionServer::kRulesPath, answer);
          routes.Get(PromotionServer::kExitRulesPath, answer);
        });
    ASSERT_TRUE(server->isListening());
    PromotionServer::setBaseUrl(server->url(""));
    PromotionServer::setPrivacyPageUrl(kPrivacyPage);
  }
  void TearDown() override {
    PromotionServer::setBaseUrl("");
    PromotionServer::setPrivacyPageUrl("");
    GameHarness::TearDown();
    server.reset();
  }

  // What the promotion fetch left behind before the main menu opens.
  void fetched(const std::string& rules, unsigned downloads) {
    StoredKeys::kRulesMetaResponce.write(rules);
    StoredKeys::kRulesExitMetaResponce.write(
        "<ids>com.maker.zero,com.maker.one,com.maker.two,com.maker.three</ids><img>http://"
        "maker.example/exit.png</img>");
    struct File {
      Download download;
      const char* name;
      int width;
      int height;
      const BoolKey& flag;
      const TextKey& path;
    };
    for (const File& file :
         {File{kAd, "adImage.png", 520, 720, StoredKeys::kDownloadAdImageComplete,
               StoredKeys::kAdImagePath},
          File{kThumb, "newImage.png", 240, 240, StoredKeys::kDownloadThumbImageComplete,
               StoredKeys::kNewImagePath},
          File{kExit, "exitImage.png", 400, 400, StoredKeys::kDownloadExitImageComplete,
               StoredKeys::kExitImagePath}}) {
      const bool present = (downloads & file.download) != 0;
      file.flag.write(present);
      if (!present) continue;
      writeImage(folder.path() + file.name, file.width, file.height);
      file.path.write(folder.path() + file.name);
    }
  }

  // The main menu with the panel at z 30, on screen from the next frame.
  mainAd* show() {
    engine::Scene* scene = engine::Scene::create();
    host = engine::autoreleasedIfInitialized(new HostLayer());
    host->setScaleY(0.9f);
    scene->addChild(host);
    mainAd* panel = mainAd::createmainAd(host->menu, host);
    if (panel) host->addChild(panel, 30);
    showScene(scene);
    return panel;
  }
  // Returns once every request of the panel is answered.
  mainAd* open() {
    mainAd* panel = show();
    if (!panel) return nullptr;
    // Answers are handed over at the start of a frame, so the last frame stepped is the one
    // in which the panel applied them.
    if (startedRequests() == 0) stepFrames(1);
    engine::stepFramesUntil([this] { return finishedRequests() == startedRequests(); }, kFrame);
    return panel;
  }

  int requestsWithPhase(const std::string& phase) const {
    int count = 0;
    for (const auto& event : trace.ofKind("http")) {
      if (std::get<std::string>(event.field("phase")) == phase) ++count;
    }
    return count;
  }
  int startedRequests() const { return requestsWithPhase("start"); }
  int finishedRequests() const { return requestsWithPhase("finish"); }

  int sent(const std::string& name) const {
    const std::string field = R"("calling_method_name":")" + name + '"';
    int count = 0;
    for (const std::string& message : platform.messages) {
      if (message.find(field) != std::string::npos) ++count;
    }
    return count;
  }

  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  void tapOn(const engine::Node* node) {
    const engine::Vec2 point = centreOf(node);
    tap(point.x, point.y);
  }
  // Opaque, visible and with its centre inside the 640 x 960 design space.
  static bool onScreen(const engine::Node* node) {
    const engine::Vec2 centre = centreOf(node);
    return node->isVisible() && node->opacity() >= mainAd::kOpaque &&
           engine::Rect(0, 0, 640, 960).containsPoint(centre);
  }
  static engine::Node* notice(const mainAd* panel) { return panel->policyOk->parent(); }
  std::string lastUrl() const { return urls.urls.empty() ? std::string() : urls.urls.back(); }

  std::atomic<int> status{200};
  std::atomic<bool> holdAnswers{false};
  std::unique_ptr<engine::LocalHttpServer> server;
  HostLayer* host = nullptr;
};

TEST_F(MainAdTest, FindsEveryPartOfItsFileAndStartsWithAllAway) {
  fetched("NULL", kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  const std::initializer_list<const engine::Node*> parts = {
      panel->panelNode,   panel->adImage,       panel->adClose,
      panel->newApps,     panel->newAppsImages, panel->privacyButton,
      panel->policyClose, panel->policyLink,    panel->policyOk};
  for (const engine::Node* part : parts) {
    EXPECT_NE(part, nullptr);
  }
  ASSERT_NE(panel->panelTimeline, nullptr);
  for (const char* animation : {"adIncoming", "adOutGoing", "policyInComing", "policyOutGoing"}) {
    EXPECT_TRUE(panel->panelTimeline->hasAnimation(animation)) << animation;
  }
  EXPECT_EQ(panel->panelNode->globalZOrder(), 20);
  EXPECT_EQ(panel->policyLink->position(), engine::Vec2(13, 260));
  EXPECT_EQ(panel->policyLink->anchorPoint(), engine::Vec2(0, 0));
  // Without downloads neither image can be hit.
  EXPECT_FALSE(panel->adImage->isVisible());
  EXPECT_EQ(panel->adImage->opacity(), 0);
  EXPECT_FALSE(panel->newApps->isVisible());
}

TEST_F(MainAdTest, TheTwoFlagTablesDecideButtonFlagAndWhatSlidesIn) {
  enum class Slide { Ad, Notice, Nothing };
  struct Case {
    const char* flagA;
    const char* flagB;
    bool privacyButton;
    bool adShowing;
    Slide slide;
  };
  const Case cases[] = {
      {"off", "off", false, true, Slide::Ad},
      {"off", "on", false, true, Slide::Notice},
      {"on", "off", true, true, Slide::Ad},
      // Both on leaves the button and the flag as creation left them.
      {"on", "on", true, false, Slide::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flagA) + "/" + c.flagB);
    fetched(rulesWith(c.flagA, c.flagB), kAd | kThumb);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(StoredKeys::kUseCase.read(), 3);
    EXPECT_EQ(StoredKeys::kLoad.read(), 4);
    EXPECT_EQ(StoredKeys::kShow.read(), 2);
    EXPECT_EQ(panel->privacyButton->isVisible(), c.privacyButton);
    EXPECT_EQ(StoredKeys::kIsAdShowing.read(), c.adShowing);

    stepFrames(1);
    EXPECT_FALSE(panel->panelTimeline->isPlaying());
    stepFrames(1);
    EXPECT_EQ(panel->panelTimeline->isPlaying(), c.slide != Slide::Nothing);
    stepSeconds(1.0);
    EXPECT_EQ(onScreen(panel->adImage), c.slide == Slide::Ad);
    EXPECT_EQ(onScreen(notice(panel)), c.slide == Slide::Notice);
    EXPECT_EQ(panel->policyShown, c.slide == Slide::Notice);
  }
}

TEST_F(MainAdTest, TheHouseAdSlidesInAfterATenthAndATapOpensItsStorePage) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  const engine::Vec2 away = panel->adImage->position();
  // The frame that applied the rules was the first of the three that make 0.1 s.
  stepFrames(1);
  EXPECT_FALSE(panel->panelTimeline->isPlaying());
  stepFrames(1);
  EXPECT_TRUE(panel->panelTimeline->isPlaying());
  stepFrames(1);
  EXPECT_NE(panel->adImage->position(), away);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(panel->adImage));

  tapOn(panel->adImage);
  stepSeconds(0.4);
  EXPECT_TRUE(urls.urls.empty());
  stepSeconds(0.2);
  EXPECT_EQ(lastUrl(), "market://details?id=com.maker.house");
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_TRUE(host->menu->isEnabled());
  stepSeconds(0.5);
  EXPECT_FALSE(onScreen(panel->adImage));
}

TEST_F(MainAdTest, AnAnswerAfterThePanelHasGoneChangesNothing) {
  holdAnswers = true;
  fetched(rulesWith("on", "off"), kAd | kThumb);
  ASSERT_NE(show(), nullptr);
  stepFrames(1);
  showScene(engine::Scene::create());
  stepFrames(2);
  server->release();
  engine::stepFramesUntil([this] { return finishedRequests() == startedRequests(); }, kFrame);
  stepSeconds(1.0);
  EXPECT_EQ(finishedRequests(), 1);
  EXPECT_EQ(StoredKeys::kUseCase.read(), StoredKeys::kUseCase.fallback);
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
}

TEST_F(MainAdTest, TheCrossClosesTheAdWithoutAStorePage) {
  fetched(rulesWith("off", "off"), kAd);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  tapOn(panel->adClose);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(panel->adImage));
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_TRUE(urls.urls.empty());
}

TEST_F(MainAdTest, TheBadgeCyclesItsFourIconsAndATapOpensTheOneShown) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->newApps->isVisible());
  EXPECT_EQ(panel->newApps->opacity(), 255);
  EXPECT_EQ(panel->newAppsImages->position(), engine::Vec2(60.22f, 67.58f));
  const engine::Vec2 corners[] = {{0, 0}, {120, 0}, {0, 120}, {120, 120}, {0, 0}};
  // Looked at half-way between changes.
  stepSeconds(0.35);
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(panel->newAppIndex, step % 4);
    EXPECT_EQ(panel->newApps->textureRect(), engine::Rect(corners[step], {120, 120}));
    stepSeconds(0.7);
  }
  stepSeconds(0.7);
  ASSERT_EQ(panel->newAppIndex, 2);
  // Clear of the house ad, which covers the badge's left part.
  const engine::Rect badge = panel->newApps->boundingBox();
  const engine::Vec2 point =
      panel->panelNode->convertToWorldSpace({badge.maxX() - 10, badge.midY()});
  tap(point.x, point.y);
  EXPECT_EQ(lastUrl(), "market://details?id=com.maker.two");
}

TEST_F(MainAdTest, WithoutRulesOnlyThePrivacyNoticeSlidesIn) {
  struct Case {
    const char* name;
    std::string storedRules;
    int status;
    int requests;
  };
  const Case cases[] = {
      {"stored NULL", "NULL", 200, 0},
      {"failed request", rulesWith("on", "off"), 500, 1},
      {"empty text", "", 200, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.events.clear();
    status = c.status;
    fetched(c.storedRules, kAd | kThumb);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(startedRequests(), c.requests);
    EXPECT_FALSE(panel->privacyButton->isVisible());
    EXPECT_TRUE(StoredKeys::kIsAdShowing.read());
    EXPECT_TRUE(panel->policyShown);
    stepSeconds(1.0);
    EXPECT_TRUE(onScreen(notice(panel)));
    EXPECT_FALSE(onScreen(panel->adImage));
    EXPECT_FALSE(panel->newApps->isVisible());
  }
}

TEST_F(MainAdTest, ABadgeWhoseSheetNeverArrivedStaysHidden) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  StoredKeys::kNewImagePath.write("NULL");
  mainAd* panel = show();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->newApps->isVisible());
  engine::stepFramesUntil([this] { return finishedRequests() == startedRequests(); }, kFrame);
  stepSeconds(1.0);
  EXPECT_FALSE(panel->newApps->isVisible());
  EXPECT_TRUE(onScreen(panel->adImage));
}

TEST_F(MainAdTest, BackClosesTheAdThenOpensAndClosesTheExitDialog) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(panel->adImage));

  keyBack();
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(panel->adImage));
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_FALSE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 0);

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 1);
  EXPECT_EQ(host->scaleY(), 1.0f);
  EXPECT_FALSE(host->menu->isEnabled());
  stepSeconds(1.0);
  EXPECT_TRUE(onScreen(panel->exitDialog.exitPanelText.get()));

  keyBack();
  EXPECT_FALSE(panel->exitShown);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(panel->exitDialog.exitPanelText.get()));
  EXPECT_TRUE(host->menu->isEnabled());
}

TEST_F(MainAdTest, WithoutRulesBackFirstClosesTheNoticeThenOpensThePlainDialog) {
  fetched("NULL", kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(notice(panel)));
  EXPECT_EQ(panel->exitDialog.exitRate.get(), nullptr);

  keyBack();
  EXPECT_TRUE(panel->policyClosedByBack);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(notice(panel)));
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_FALSE(panel->exitShown);

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  stepSeconds(1.0);
  EXPECT_TRUE(onScreen(panel->exitDialog.exitPanelText.get()));
}

// Each case spends its first presses on a notice that is already away (or never came):
// they must not bring it back, and the press after them opens the dialog.
TEST_F(MainAdTest, BackPressesSpentOnANoticeThatIsAwayLeaveItAway) {
  struct Case {
    const char* name;
    std::string rules;
    unsigned downloads;
    int pressesSpent;
  };
  const Case cases[] = {
      {"closed notice, exit images", "NULL", kExit, 2},
      {"remote notice without its ad", rulesWith("off", "on"), kNone, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fetched(c.rules, c.downloads);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    stepSeconds(1.0);
    for (int press = 0; press < c.pressesSpent; ++press) {
      const bool wasUp = onScreen(notice(panel));
      keyBack();
      EXPECT_FALSE(panel->exitShown);
      for (int frame = 0; frame < 20; ++frame) {
        stepFrames(1);
        if (!wasUp) EXPECT_FALSE(onScreen(notice(panel))) << press << " " << frame;
      }
    }
    EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
    keyBack();
    EXPECT_TRUE(panel->exitShown);
  }
}

TEST_F(MainAdTest, ABackPressBeforeTheNoticeSlidesInKeepsItAway) {
  fetched("NULL", kNone);
  mainAd* panel = show();
  ASSERT_NE(panel, nullptr);
  stepFrames(1);
  keyBack();
  stepSeconds(1.0);
  EXPECT_FALSE(panel->policyShown);
  EXPECT_FALSE(onScreen(notice(panel)));
}

// With the images downloaded the notice is closed by the exit-dialog rule; the menu must
// take touches again afterwards, and the dialog opens only on the next press.
TEST_F(MainAdTest, BackOverTheRemoteNoticeClosesItAndGivesTheMenuBack) {
  fetched(rulesWith("off", "on"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(notice(panel)));

  keyBack();
  EXPECT_FALSE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 0);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(notice(panel)));
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_TRUE(host->menu->isEnabled());
  EXPECT_TRUE(StoredKeys::kTouchState.read());

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 1);
}

TEST_F(MainAdTest, ThePrivacyButtonOpensTheNoticeWhoseLinkOpensThePrivacyPage) {
  fetched(rulesWith("on", "off"), kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->privacyButton->isVisible());
  tapOn(panel->privacyButton);
  EXPECT_FALSE(panel->privacyButton->isVisible());
  EXPECT_TRUE(panel->policyShown);
  EXPECT_TRUE(StoredKeys::kIsAdShowing.read());
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(notice(panel)));

  const int linkOpacity = panel->policyLink->opacity();
  tapOn(panel->policyLink);
  EXPECT_EQ(lastUrl(), kPrivacyPage);
  EXPECT_TRUE(log.contains("current opacity = " + std::to_string(linkOpacity)));
  EXPECT_TRUE(log.contains("me clicked"));
  EXPECT_FALSE(panel->policyLink->isVisible());
  EXPECT_FALSE(panel->policyShown);
  EXPECT_TRUE(panel->privacyButton->isVisible());
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(notice(panel)));
}

TEST_F(MainAdTest, OkClosesTheNoticeAndRestoresTheButton) {
  fetched(rulesWith("on", "off"), kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  tapOn(panel->privacyButton);
  stepSeconds(1.0);
  tapOn(panel->policyOk);
  EXPECT_TRUE(panel->privacyButton->isVisible());
  EXPECT_FALSE(panel->policyShown);
  stepSeconds(0.6);
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_FALSE(onScreen(notice(panel)));
  EXPECT_TRUE(urls.urls.empty());
}

TEST_F(MainAdTest, TouchesAlwaysReachTheMenuUnderneath) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  tapOn(panel->adImage);
  tap(5, 5);
  EXPECT_EQ(host->touchesSeen, 2);
}

TEST_F(MainAdTest, APromotedAppOfTheExitDialogOpensTheAppOfItsRow) {
  fetched(rulesWith("on", "on"), kExit);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->exitDialog.exitAd1.get(), nullptr);
  keyBack();
  stepSeconds(1.0);
  const int layout = panel->exitDialog.exitLayout;
  tapOn(panel->exitDialog.exitAd1.get());
  EXPECT_EQ(lastUrl(), layout == 1 ? "market://details?id=com.maker.three"
                                   : "market://details?id=com.maker.one");
  EXPECT_FALSE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 2);
  stepSeconds(0.6);
  EXPECT_TRUE(host->menu->isEnabled());
}

TEST_F(MainAdTest, OnlyTheReleaseOfBackOrBackspaceOpensTheDialog) {
  const std::pair<engine::KeyCode, bool> keys[] = {
      {engine::KeyCode::Back, true},
      {engine::KeyCode::Backspace, true},
      {engine::KeyCode::Return, false},
  };
  for (const auto& [key, opens] : keys) {
    SCOPED_TRACE(static_cast<int>(key));
    fetched(rulesWith("on", "on"), kNone);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::SceneManager::instance().handleKey(key, true);
    EXPECT_FALSE(panel->exitShown);
    engine::SceneManager::instance().handleKey(key, false);
    EXPECT_EQ(panel->exitShown, opens);
  }
}

TEST_F(MainAdTest, ThePromotionDialogNeedsItsImagesItsAnswerAndItsSheet) {
  struct Case {
    const char* name;
    unsigned downloads;
    int status;
    bool sheetPath;
    bool promotion;
  };
  const Case cases[] = {
      {"all there", kExit, 200, true, true},
      {"no exit images", kNone, 200, true, false},
      {"failed answer", kExit, 404, true, false},
      {"no sheet", kExit, 200, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status = c.status;
    fetched("NULL", c.downloads);
    if (!c.sheetPath) StoredKeys::kExitImagePath.write("NULL");
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->exitDialog.exitPanelText.get(), nullptr);
    EXPECT_NE(panel->exitDialog.exitNo.get(), nullptr);
    EXPECT_EQ(panel->exitDialog.exitRate.get() != nullptr, c.promotion);
    EXPECT_EQ(panel->exitDialog.hasPromotion(), c.promotion);
  }
}

TEST_F(MainAdTest, TheDialogButtonsCloseItAndOpenTheirPage) {
  struct Case {
    const char* name;
    engine::WeakHandle<engine::Node> ExitDialog::*button;
    const char* rowZero;
    const char* rowOne;
  };
  const std::string store = "market://details?id=";
  const Case cases[] = {
      {"no", &ExitDialog::exitNo, "", ""},
      {"rate us", &ExitDialog::exitRate, "com.vexmorrow.TumbleberryGala",
       "com.vexmorrow.TumbleberryGala"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    urls.urls.clear();
    platform.messages.clear();
    fetched(rulesWith("on", "on"), kExit);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    keyBack();
    stepSeconds(1.0);
    host->setScaleY(0.9f);
    const char* expected = panel->exitDialog.exitLayout == 1 ? c.rowOne : c.rowZero;
    tapOn((panel->exitDialog.*c.button).get());
    EXPECT_EQ(lastUrl(), *expected ? store + expected : "");
    EXPECT_FALSE(panel->exitShown);
    EXPECT_EQ(sent("hideAd"), 2);
    EXPECT_EQ(host->scaleY(), 1.0f);
    EXPECT_FALSE(host->menu->isEnabled());
    stepSeconds(0.6);
    EXPECT_TRUE(host->menu->isEnabled());
    EXPECT_FALSE(onScreen(panel->exitDialog.exitPanelText.get()));
  }
}

// Back closes the dialog; the banner goes (and the layer is unsquashed) only where the
// game does not show one: on the main menu from the start, or over the ad loader.
TEST_F(MainAdTest, BackClosingTheDialogHidesTheBannerOnlyOnTheMenuOrOverTheLoader) {
  struct Case {
    bool onMainAtCreation;
    bool onLoadingAtClose;
    bool hides;
  };
  const Case cases[] = {
      {false, false, false},
      {true, false, true},
      {false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.onMainAtCreation) + std::to_string(c.onLoadingAtClose));
    platform.messages.clear();
    fetched(rulesWith("on", "on"), kNone);
    StoredKeys::kIsOnMain.write(c.onMainAtCreation);
    StoredKeys::kIsOnLoading.write(false);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    StoredKeys::kIsOnMain.write(!c.onMainAtCreation);
    keyBack();
    stepSeconds(1.0);
    ASSERT_TRUE(panel->exitShown);
    StoredKeys::kIsOnLoading.write(c.onLoadingAtClose);
    host->setScaleY(0.9f);
    keyBack();
    EXPECT_FALSE(panel->exitShown);
    EXPECT_EQ(panel->isOnLoadingCopy, c.onLoadingAtClose);
    EXPECT_EQ(sent("hideAd"), c.hides ? 2 : 1);
    EXPECT_EQ(host->scaleY(), c.hides ? 1.0f : 0.9f);
  }
}

TEST_F(MainAdTest, YesInTheExitDialogEndsTheProcessWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fetched(rulesWith("on", "on"), kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  keyBack();
  stepSeconds(1.0);
  EXPECT_EXIT(tapOn(panel->exitDialog.exitYes.get()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
