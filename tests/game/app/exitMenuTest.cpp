/*
 * Drives the exit dialog inside a host scene, from its creation through opening and closing to the
 * taps on its buttons. Stored keys and, where needed, a local server are prepared first, because
 * the panel reads its state and sends its requests while the scene is being created. The tests
 * then step frames and compare the messages to the platform, the host's vertical scale, the opened
 * URLs and the panel's own flags. Messages pile up from creation onwards, so many tests clear them
 * before the step they look at.
 */
#include "app/exitMenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/StoredKeys.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "support/LocalHttpServer.h"
#include "support/QueuedAnswers.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr const char* kExitRules =
    "<ids>com.e.zero,com.e.one,com.e.two,com.e.three</ids><img>http://127.0.0.1/exit.png</img>";
// A data image at least two icons wide and high stands in for the downloaded sheet.
constexpr const char* kSheet = "panels/exitPanelPort.png";
// The host's vertical scale above the banner of 96 that SetUp stores: on the 960 high design 864
// remain, and 864 / 960 = 0.9.
constexpr float kSqueezed = 0.9f;

// Adds the exit dialog at the top of its tree as one of the last steps of its creation, as
// every screen after the main menu does.
class HostLikeScene : public loadAd {
 public:
  static engine::Scene* createScene() {
    return LayerFactory<HostLikeScene>::createScene("HostLikeScene");
  }
  bool init() override {
    if (!loadAd::init()) return false;
    menu = engine::Menu::create();
    addChild(menu);
    panel = exitMenu::createExitMenu(menu, this);
    // A missing panel makes init fail, so the factory gives no scene instead of one without its
    // dialog.
    if (!panel) return false;
    panel->setGlobalZOrder(10);
    addChild(panel, 30);
    return true;
  }
  engine::Menu* menu = nullptr;
  exitMenu* panel = nullptr;

 private:
  friend LayerFactory<HostLikeScene>;
  HostLikeScene() = default;
};

class ExitMenuTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    // The base URL is static state shared by the whole process, so the old one is kept here and
    // put back in TearDown.
    previousBase = PromotionServer::baseUrl();
    PromotionServer::setBaseUrl("");
    // A banner is known, so every fit squeezes the host.
    StoredKeys::kScaleY.write(true);
    StoredKeys::kAdData.write(96);
  }
  void TearDown() override {
    // A handler may still be blocked in hold(), so it is let go before the rest is torn down; the
    // server object itself goes last.
    if (server) server->release();
    PromotionServer::setBaseUrl(previousBase);
    GameHarness::TearDown();
    server.reset();
  }
  HostLikeScene* open() {
    showScene(HostLikeScene::createScene());
    stepFrames(1);
    return layerAs<HostLikeScene>();
  }
  // Serves the exit rules with the status; held answers wait for the server's release.
  void serveExitRules(int status, bool held = false) {
    // Status and held are captured by value because the handlers run after this function has
    // returned. Call it before open(), since the panel sends its request during creation.
    server = std::make_unique<engine::LocalHttpServer>(
        [status, held](httplib::Server& routes, engine::LocalHttpServer& self) {
          routes.Get(PromotionServer::kExitRulesPath,
                     [status, held, &self](const httplib::Request&, httplib::Response& response) {
                       if (held) self.hold();
                       response.status = status;
                       response.set_content("whatever the server says", "text/xml");
                     });
        });
    ASSERT_TRUE(server->isListening());
    PromotionServer::setBaseUrl(server->url(""));
    StoredKeys::kDownloadExitImageComplete.write(true);
    StoredKeys::kRulesExitMetaResponce.write(kExitRules);
  }
  void waitUntilReady(exitMenu* panel) {
    // The answer comes over a real connection, so the number of frames until it arrives is not
    // fixed. The assertion catches a wait that ended without the panel becoming ready.
    engine::stepFramesUntil([panel] { return !panel->exitNotReady; }, kFrame);
    ASSERT_FALSE(panel->exitNotReady);
  }
  std::vector<std::string> sentNames() const { return platform.names(); }
  float cardY(const exitMenu* panel) const { return panel->dialog.exitPanelText->positionY(); }
  // A node's position is relative to its parent, whereas tap() takes world coordinates, so the
  // parent does the conversion.
  engine::Vec2 centreOf(const engine::Node* button) const {
    return button->parent()->convertToWorldSpace(button->position());
  }

  std::string previousBase;
  std::unique_ptr<engine::LocalHttpServer> server;
};

using Names = std::vector<std::string>;

TEST_F(ExitMenuTest, CreationFitsTheHostUnderTheBannerAndLoadsThePlainDialog) {
  HostLikeScene* scene = open();
  ASSERT_NE(scene, nullptr);
  exitMenu* panel = scene->panel;
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), kSqueezed);
  EXPECT_FALSE(panel->exitNotReady);
  EXPECT_FALSE(panel->exitShown);
  ASSERT_NE(panel->dialog.exitNode, nullptr);
  EXPECT_EQ(panel->dialog.exitNode->parent(), panel);
  EXPECT_FALSE(panel->dialog.hasPromotion());
  EXPECT_EQ(panel->localZOrder(), 30);
}

TEST_F(ExitMenuTest, CreationRefreshesThePromotionBeforeAskingForItsOwnRules) {
  serveExitRules(200);
  open();
  std::vector<std::string> asked;
  for (const auto& event : trace.ofKind("http")) {
    // Each request also leaves events for its later phases; keeping the start events gives one
    // entry per request, in the order they were sent.
    if (std::get<std::string>(event.field("phase")) == "start")
      asked.push_back(std::get<std::string>(event.field("url")));
  }
  // The exit image is complete, so the fetch asks only for the rules; the dialog then asks.
  EXPECT_EQ(asked, (Names{PromotionServer::urlFor(PromotionServer::kRulesPath),
                          PromotionServer::urlFor(PromotionServer::kExitRulesPath)}));
}

TEST_F(ExitMenuTest, BackOpensAndBackAgainClosesWithTheBannerBack) {
  HostLikeScene* scene = open();
  exitMenu* panel = scene->panel;
  // Drops the messages from creation, so that the single hideAd below belongs to the opening.
  platform.messages.clear();

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  EXPECT_EQ(sentNames(), (Names{"hideAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
  EXPECT_FALSE(StoredKeys::kTouchState.read());
  EXPECT_FALSE(scene->menu->isEnabled());
  stepSeconds(1.0);
  EXPECT_FLOAT_EQ(cardY(panel), 480) << "exitIn brings the card to the centre";

  platform.messages.clear();
  keyBack();
  EXPECT_FALSE(panel->exitShown);
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), kSqueezed);
  EXPECT_TRUE(scene->menu->isEnabled());
  // The menu is enabled at once, but the touch state follows later: still false 0.4 s after the
  // close and true by 0.6 s.
  stepSeconds(0.4);
  EXPECT_FALSE(StoredKeys::kTouchState.read());
  stepSeconds(0.2);
  EXPECT_TRUE(StoredKeys::kTouchState.read());
  // Now 1.2 s have passed since the close. At 1480 the card is 1000 above its centred place of
  // 480, beyond the top of the 960 high design.
  stepSeconds(0.6);
  EXPECT_FLOAT_EQ(cardY(panel), 1480) << "exitOut takes the card away";
}

TEST_F(ExitMenuTest, NoClosesAsTheBackKeyDoesAndOtherKeysDoNothing) {
  HostLikeScene* scene = open();
  exitMenu* panel = scene->panel;
  engine::SceneManager::instance().handleKey(engine::KeyCode::Return, false);
  EXPECT_FALSE(panel->exitShown);
  // Backspace opens the dialog just as the back key does, while Return before it had no effect.
  engine::SceneManager::instance().handleKey(engine::KeyCode::Backspace, false);
  ASSERT_TRUE(panel->exitShown);
  stepSeconds(1.0);
  platform.messages.clear();
  tap(centreOf(panel->dialog.exitNo).x, centreOf(panel->dialog.exitNo).y);
  EXPECT_FALSE(panel->exitShown);
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd"}));
  EXPECT_TRUE(scene->menu->isEnabled());
  EXPECT_TRUE(urls.urls.empty());
}

TEST_F(ExitMenuTest, CreatedUnderTheLoadingOverlayACloseLeavesTheBannerHidden) {
  StoredKeys::kIsOnLoading.write(true);
  HostLikeScene* scene = open();
  // With the loading flag set, creation still sends its two showAd messages but follows them with
  // hideAd, and the host returns to full height.
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd", "hideAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
  keyBack();
  stepSeconds(1.0);
  platform.messages.clear();
  keyBack();
  // The flag is still set at the close, so the same three messages come again and the banner ends
  // up hidden.
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd", "hideAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), 1.0f);
}

TEST_F(ExitMenuTest, TheOverlayGoneMeanwhileACloseSqueezesTheHostAgain) {
  StoredKeys::kIsOnLoading.write(true);
  HostLikeScene* scene = open();
  keyBack();
  // The flag changes while the dialog is open. The close must go by its present value, not by the
  // one found at creation, so no hideAd follows and the host is squeezed.
  StoredKeys::kIsOnLoading.write(false);
  platform.messages.clear();
  keyBack();
  EXPECT_EQ(sentNames(), (Names{"showAd", "showAd"}));
  EXPECT_FLOAT_EQ(scene->scaleY(), kSqueezed);
}

TEST_F(ExitMenuTest, ThePromotionDialogOpensTheStorePageOfTheRowShown) {
  serveExitRules(200);
  StoredKeys::kExitImagePath.write(kSheet);
  HostLikeScene* scene = open();
  exitMenu* panel = scene->panel;
  waitUntilReady(panel);
  ASSERT_TRUE(panel->dialog.hasPromotion());
  EXPECT_EQ(panel->exitIds[3], "com.e.three");

  keyBack();
  // An opening draws its row of icons at random, so the test fixes the row before it taps. Each
  // row holds two ids: the left icon of row 1 has index 2 * 1 + 0 = 2, which is com.e.two, and the
  // right icon of row 0 has index 2 * 0 + 1 = 1, which is com.e.one.
  panel->dialog.showLayout(1);
  stepSeconds(1.0);
  const engine::Vec2 left = centreOf(panel->dialog.exitAd0);
  tap(left.x, left.y);
  EXPECT_EQ(urls.urls, (std::vector<std::string>{"market://details?id=com.e.two"}));
  EXPECT_FALSE(panel->exitShown);
  EXPECT_TRUE(scene->menu->isEnabled());

  keyBack();
  panel->dialog.showLayout(0);
  stepSeconds(1.0);
  const engine::Vec2 right = centreOf(panel->dialog.exitAd1);
  tap(right.x, right.y);
  // The tap on the icon closed the dialog, so this key press opens it again. The row does not
  // matter for the rate button.
  keyBack();
  stepSeconds(1.0);
  const engine::Vec2 rate = centreOf(panel->dialog.exitRate);
  tap(rate.x, rate.y);
  // The list has grown over the whole test, so it also shows that each tap opened exactly one
  // page.
  EXPECT_EQ(urls.urls, (std::vector<std::string>{
                           "market://details?id=com.e.two", "market://details?id=com.e.one",
                           "market://details?id=com.vexmorrow.TumbleberryGala"}));
}

TEST_F(ExitMenuTest, EachOpeningDrawsTheRowOfIconsAgain) {
  serveExitRules(200);
  StoredKeys::kExitImagePath.write(kSheet);
  exitMenu* panel = open()->panel;
  waitUntilReady(panel);
  ASSERT_TRUE(panel->dialog.hasPromotion());
  int opensPerRow[2] = {0, 0};
  // If both rows are equally likely, the chance that 24 openings miss one of them is 2 / 2^24,
  // about one in eight million.
  for (int open = 0; open < 24; ++open) {
    keyBack();
    const int layout = panel->dialog.exitLayout;
    ASSERT_TRUE(layout == 0 || layout == 1);
    ++opensPerRow[layout];
    // The rows of icons are 200 apart in the sheet, so the texture starts at 0 for row 0 and at
    // 200 for row 1.
    EXPECT_FLOAT_EQ(panel->dialog.exitAd0->textureRect().origin.y, 200.0f * layout);
    // Closes the dialog, or the next key press would close it instead of drawing a row.
    keyBack();
  }
  EXPECT_GT(opensPerRow[0], 0);
  EXPECT_GT(opensPerRow[1], 0);
}

TEST_F(ExitMenuTest, TapsAndTheBackKeyDoNothingWhileTheDialogLoads) {
  // The answer is held back, which keeps the panel in its loading state however many frames are
  // stepped.
  serveExitRules(200, true);
  StoredKeys::kExitImagePath.write(kSheet);
  HostLikeScene* scene = open();
  exitMenu* panel = scene->panel;
  stepFrames(3);
  ASSERT_TRUE(panel->exitNotReady);
  platform.messages.clear();
  for (const engine::Vec2 point : {engine::Vec2{190, 600}, engine::Vec2{200, 330},
                                   engine::Vec2{440, 330}, engine::Vec2{320, 214}}) {
    tap(point.x, point.y);
  }
  keyBack();
  EXPECT_FALSE(panel->exitShown);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(urls.urls.empty());
  EXPECT_TRUE(scene->menu->isEnabled());

  // The same panel gets its answer late and must then open normally; the key press ignored earlier
  // is not made up for.
  server->release();
  waitUntilReady(panel);
  keyBack();
  EXPECT_TRUE(panel->exitShown);
}

TEST_F(ExitMenuTest, WithoutAnAnswerOrAnImageTheDialogIsPlain) {
  struct Case {
    const char* name;
    int status;
    std::string imagePath;
  };
  const std::string unreadable = folder.path() + "exitImage.png";
  // The file exists and has an image's name but holds text, so loading fails at decoding and not
  // at finding it.
  std::ofstream(unreadable) << "<html>gone</html>";
  // Each case spoils one thing: a refused request with a good sheet, a good answer without an
  // image path, and a good answer with a file that is no picture.
  for (const Case& c : {Case{"refused", 404, kSheet}, Case{"no image", 200, "NULL"},
                        Case{"unreadable image", 200, unreadable}}) {
    SCOPED_TRACE(c.name);
    serveExitRules(c.status);
    StoredKeys::kExitImagePath.write(c.imagePath);
    exitMenu* panel = open()->panel;
    waitUntilReady(panel);
    EXPECT_FALSE(panel->dialog.hasPromotion());
    ASSERT_NE(panel->dialog.exitYes, nullptr);
    EXPECT_EQ(panel->childrenCount(), 1u) << "only the plain dialog stays";
    keyBack();
    EXPECT_TRUE(panel->exitShown);
    // Ends this case's server, so that the next case starts with its own.
    server.reset();
  }
}

TEST_F(ExitMenuTest, TheBackKeyGoesWithTheScene) {
  open();
  showScene(engine::Scene::create());
  // Lets the change of scene finish before the key is pressed; a listener left over from the old
  // panel would send hideAd.
  stepFrames(2);
  platform.messages.clear();
  keyBack();
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExitMenuTest, YesEndsTheProcessWithStatusZero) {
  // In this style the child process runs the test binary again up to the death statement instead
  // of carrying on from a plain fork, which matters in a program with several threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HostLikeScene* scene = open();
  keyBack();
  stepSeconds(1.0);
  const engine::Vec2 yes = centreOf(scene->panel->dialog.exitYes);
  // The tap happens in the child process, which must exit with 0. This process never performs it,
  // so its dialog is still open afterwards.
  EXPECT_EXIT(tap(yes.x, yes.y), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(scene->panel->exitShown) << "the dialog stays open in this process";
}

}  // namespace
