/*
 * Plays back-key presses and taps against the mainAd panel and its exit dialog. A press first
 * closes an ad or notice that is up, a later one opens the dialog, and one more closes it. Rules
 * and downloads are stored with fetched() before the panel is created, because they decide what
 * slides in and which dialog is built. State flags change on the press itself, while positions on
 * screen and the return of the menu's touches need time to pass, hence the steps before those
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/ExitDialog.h"
#include "app/mainAd.h"
#include "common/StoredKeys.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "tests/game/app/MainAdHarness.h"

namespace {

using MainAdExitTest = MainAdHarness;

TEST_F(MainAdExitTest, BackClosesTheAdThenOpensAndClosesTheExitDialog) {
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
  // Closing the ad sends no hideAd; the first one comes with the opening of the dialog.
  EXPECT_EQ(sent("hideAd"), 0);

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  EXPECT_EQ(sent("hideAd"), 1);
  // Opening the dialog also returns the host layer to full height and blocks its menu, both within
  // the key press.
  EXPECT_EQ(host->scaleY(), 1.0f);
  EXPECT_FALSE(host->menu->isEnabled());
  stepSeconds(1.0);
  EXPECT_TRUE(onScreen(panel->exitDialog.exitPanelText));

  keyBack();
  EXPECT_FALSE(panel->exitShown);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(panel->exitDialog.exitPanelText));
  EXPECT_TRUE(host->menu->isEnabled());
}

// Stored rules of NULL bring up the privacy notice instead of an ad. With no exit images the
// dialog is built without its rate button.
TEST_F(MainAdExitTest, WithoutRulesBackFirstClosesTheNoticeThenOpensThePlainDialog) {
  fetched("NULL", kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(notice(panel)));
  EXPECT_EQ(panel->exitDialog.exitRate, nullptr);

  keyBack();
  EXPECT_TRUE(panel->policyClosedByBack);
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(notice(panel)));
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_FALSE(panel->exitShown);

  keyBack();
  EXPECT_TRUE(panel->exitShown);
  stepSeconds(1.0);
  EXPECT_TRUE(onScreen(panel->exitDialog.exitPanelText));
}

// Each case spends its first presses on a notice that is already away (or never came):
// they must not bring it back, and the press after them opens the dialog.
TEST_F(MainAdExitTest, BackPressesSpentOnANoticeThatIsAwayLeaveItAway) {
  struct Case {
    const char* name;
    std::string rules;
    unsigned downloads;
    // Presses made before the one that must open the dialog. In the first case press one closes
    // the notice and press two finds it already away; in the second the notice never came, so one
    // press is spent.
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
      // Read before the press, because a notice that was up is still sliding out during the next
      // frames and may rightly be seen.
      const bool wasUp = onScreen(notice(panel));
      keyBack();
      EXPECT_FALSE(panel->exitShown);
      // Looking after every frame catches a notice that comes back only briefly, which a single
      // check at the end would miss.
      for (int frame = 0; frame < 20; ++frame) {
        stepFrames(1);
        if (!wasUp) {
          EXPECT_FALSE(onScreen(notice(panel))) << press << " " << frame;
        }
      }
    }
    EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
    keyBack();
    EXPECT_TRUE(panel->exitShown);
  }
}

// Uses show() and a single frame, so that the press lands before the notice has begun to slide.
// The full second afterwards gives a pending slide time to appear if the press failed to cancel
// it.
TEST_F(MainAdExitTest, ABackPressBeforeTheNoticeSlidesInKeepsItAway) {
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
TEST_F(MainAdExitTest, BackOverTheRemoteNoticeClosesItAndGivesTheMenuBack) {
  fetched(rulesWith("off", "on"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  ASSERT_TRUE(onScreen(notice(panel)));

  keyBack();
  EXPECT_FALSE(panel->exitShown);
  // A press that closes the notice is not counted as opening the dialog, so the banner stays until
  // the next one.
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

TEST_F(MainAdExitTest, APromotedAppOfTheExitDialogOpensTheAppOfItsRow) {
  fetched(rulesWith("on", "on"), kExit);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->exitDialog.exitAd1, nullptr);
  keyBack();
  stepSeconds(1.0);
  // The test does not choose the layout, so it is read from the dialog and the expected app
  // follows from it.
  const int layout = panel->exitDialog.exitLayout;
  tapOn(panel->exitDialog.exitAd1);
  EXPECT_EQ(lastUrl(), layout == 1 ? "market://details?id=com.maker.three"
                                   : "market://details?id=com.maker.one");
  EXPECT_FALSE(panel->exitShown);
  // One hideAd came from opening the dialog and the second from closing it by the tap.
  EXPECT_EQ(sent("hideAd"), 2);
  stepSeconds(0.6);
  EXPECT_TRUE(host->menu->isEnabled());
}

// With both flags on nothing slides in, so the first key already reaches the dialog. Sending the
// press and the release separately shows that the press alone does nothing.
TEST_F(MainAdExitTest, OnlyTheReleaseOfBackOrBackspaceOpensTheDialog) {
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

// The first case meets every condition and each later case breaks one of them. The panel text and
// the No button must exist in all of them, so a failed promotion still leaves a usable dialog.
TEST_F(MainAdExitTest, ThePromotionDialogNeedsItsImagesItsAnswerAndAReadableSheet) {
  struct Case {
    const char* name;
    unsigned downloads;
    int status;
    // Stored in place of the downloaded sheet's path when set.
    const char* storedSheet;
    bool promotion;
  };
  const Case cases[] = {
      {"all there", kExit, 200, nullptr, true},
      {"no exit images", kNone, 200, nullptr, false},
      {"failed answer", kExit, 404, nullptr, false},
      {"no sheet", kExit, 200, "NULL", false},
      {"unreadable sheet", kExit, 200, "/nowhere/exitImage.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status = c.status;
    fetched("NULL", c.downloads);
    // Written after fetched(), which stores the downloaded path, and before open(), which builds
    // the dialog from it.
    if (c.storedSheet) StoredKeys::kExitImagePath.write(c.storedSheet);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->exitDialog.exitPanelText, nullptr);
    EXPECT_NE(panel->exitDialog.exitNo, nullptr);
    EXPECT_EQ(panel->exitDialog.exitRate != nullptr, c.promotion);
    EXPECT_EQ(panel->exitDialog.hasPromotion(), c.promotion);
  }
}

TEST_F(MainAdExitTest, TheDialogButtonsCloseItAndOpenTheirPage) {
  struct Case {
    const char* name;
    // A pointer to member lets the table name a button before any dialog exists; it is applied to
    // each case's own panel.
    engine::Node* ExitDialog::*button;
    // The app expected in each of the two layouts; an empty text means that no page may open.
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
    // URLs and messages pile up across cases, so both are emptied for lastUrl() and the hideAd
    // count to speak of this case alone.
    urls.urls.clear();
    platform.messages.clear();
    fetched(rulesWith("on", "on"), kExit);
    mainAd* panel = open();
    ASSERT_NE(panel, nullptr);
    keyBack();
    stepSeconds(1.0);
    // Opening the dialog has already set the scale to 1, so it is squashed again to make the reset
    // on closing visible.
    host->setScaleY(0.9f);
    const char* expected = panel->exitDialog.exitLayout == 1 ? c.rowOne : c.rowZero;
    tapOn(panel->exitDialog.*c.button);
    EXPECT_EQ(lastUrl(), *expected ? store + expected : "");
    EXPECT_FALSE(panel->exitShown);
    EXPECT_EQ(sent("hideAd"), 2);
    EXPECT_EQ(host->scaleY(), 1.0f);
    // The menu stays blocked just after the tap and takes touches again within 0.6 s, once the
    // dialog has left.
    EXPECT_FALSE(host->menu->isEnabled());
    stepSeconds(0.6);
    EXPECT_TRUE(host->menu->isEnabled());
    EXPECT_FALSE(onScreen(panel->exitDialog.exitPanelText));
  }
}

// Back closes the dialog; the banner goes (and the layer is unsquashed) only where the
// game does not show one: on the main menu from the start, or over the ad loader.
TEST_F(MainAdExitTest, BackClosingTheDialogHidesTheBannerOnlyOnTheMenuOrOverTheLoader) {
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
    // Turned round after creation, so the result can only come from the value the panel took when
    // it was created. The loading flag works the other way and is read at the close.
    StoredKeys::kIsOnMain.write(!c.onMainAtCreation);
    keyBack();
    stepSeconds(1.0);
    ASSERT_TRUE(panel->exitShown);
    StoredKeys::kIsOnLoading.write(c.onLoadingAtClose);
    host->setScaleY(0.9f);
    keyBack();
    EXPECT_FALSE(panel->exitShown);
    EXPECT_EQ(panel->isOnLoadingCopy, c.onLoadingAtClose);
    // Opening accounts for one hideAd. With both flags false the count stays 1 and the scale 0.9;
    // with either one true, closing adds a second and restores 1.0.
    EXPECT_EQ(sent("hideAd"), c.hides ? 2 : 1);
    EXPECT_EQ(host->scaleY(), c.hides ? 1.0f : 0.9f);
  }
}

TEST_F(MainAdExitTest, YesInTheExitDialogEndsTheProcessWithStatusZero) {
  // In this style the child process runs the test again from its start, so the panel is rebuilt
  // there and the exit cannot end the test run itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fetched(rulesWith("on", "on"), kNone);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  keyBack();
  stepSeconds(1.0);
  EXPECT_EXIT(tapOn(panel->exitDialog.exitYes), ::testing::ExitedWithCode(0), "");
}

}  // namespace
