/*
 * Checks what the mainAd panel shows for a given set of rules, downloaded images and server
 * status, and what its buttons do. Each test stores those inputs with fetched() and then creates
 * the panel. With open() the rules have been applied by the time it returns, while show() leaves
 * the request pending for tests that look earlier. Slides and delayed effects are then observed by
 * stepping frames, and taps are judged by the opened URLs, the stored flags and the host's menu.
 */
#include "app/mainAd.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/game/app/MainAdHarness.h"

namespace {

using MainAdTest = MainAdHarness;

// Uses neither rules nor downloads, so what is seen here is the panel's own starting state.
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
  // The slides are looked up by these exact names, so renaming one in the scene file would break
  // it.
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

// The first flag alone decides the privacy button. The slide depends on both: off/on brings the
// notice, a second flag of off brings the ad, and on/on starts nothing and leaves the ad-showing
// flag false.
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
    // These three values come from the rules text and are stored whichever flags it carries.
    EXPECT_EQ(StoredKeys::kUseCase.read(), 3);
    EXPECT_EQ(StoredKeys::kLoad.read(), 4);
    EXPECT_EQ(StoredKeys::kShow.read(), 2);
    EXPECT_EQ(panel->privacyButton->isVisible(), c.privacyButton);
    EXPECT_EQ(StoredKeys::kIsAdShowing.read(), c.adShowing);

    // The slide begins on the second frame after open(), so the timeline has to be idle after one
    // frame and playing after two.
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
  // Kept to prove movement later: playing starts on one frame, and the picture has left this place
  // by the next.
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
  // The store page is held back for about half a second: nothing at 0.4 s, opened by 0.6 s. By
  // then the flag is cleared and the menu freed, though the ad may still be sliding out.
  stepSeconds(0.4);
  EXPECT_TRUE(urls.urls.empty());
  stepSeconds(0.2);
  EXPECT_EQ(lastUrl(), "market://details?id=com.maker.house");
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_TRUE(host->menu->isEnabled());
  stepSeconds(0.5);
  EXPECT_FALSE(onScreen(panel->adImage));
}

// The answer is held at the server while the panel's scene is replaced, then let go. It therefore
// reaches a request whose panel no longer exists, and must neither touch that panel nor store its
// rules.
TEST_F(MainAdTest, AnAnswerAfterThePanelHasGoneChangesNothing) {
  server->holdAgain();
  fetched(rulesWith("on", "off"), kAd | kThumb);
  ASSERT_NE(show(), nullptr);
  stepFrames(1);
  showScene(engine::Scene::create());
  stepFrames(2);
  server->release();
  engine::stepFramesUntil([this] { return finishedRequests() == startedRequests(); }, kFrame);
  stepSeconds(1.0);
  // Proves that the answer did arrive; without it the checks below would pass just because nothing
  // had happened yet.
  EXPECT_EQ(finishedRequests(), 1);
  EXPECT_EQ(StoredKeys::kUseCase.read(), StoredKeys::kUseCase.fallback);
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
}

TEST_F(MainAdTest, TheCrossClosesTheAdWithoutAStorePage) {
  // With both flags off the ad slides in, and the ad picture alone is enough for that.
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
  // The sheet holds four icons of 120 by 120, two to a row, so index 2 starts at 0, 120. The
  // repeated first corner checks the wrap from index 3 back to 0.
  const engine::Vec2 corners[] = {{0, 0}, {120, 0}, {0, 120}, {120, 120}, {0, 0}};
  // Looked at half-way between changes.
  stepSeconds(0.35);
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(panel->newAppIndex, step % 4);
    EXPECT_EQ(panel->newApps->textureRect(), engine::Rect(corners[step], {120, 120}));
    stepSeconds(0.7);
  }
  // The loop leaves off at change 5, which is index 1. One more interval makes it index 2, whose
  // app the tap must open.
  stepSeconds(0.7);
  ASSERT_EQ(panel->newAppIndex, 2);
  // Clear of the house ad, which covers the badge's left part.
  const engine::Rect badge = panel->newApps->boundingBox();
  // The bounding box is in the panel node's coordinates and has to be converted before it can be
  // used as a touch point.
  const engine::Vec2 point =
      panel->panelNode->convertToWorldSpace({badge.maxX() - 10, badge.midY()});
  tap(point.x, point.y);
  EXPECT_EQ(lastUrl(), "market://details?id=com.maker.two");
}

// A stored NULL sends no request at all, while a failed or empty answer costs one. All three end
// with the notice, and the ad and badge stay hidden although their pictures were downloaded.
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
    // Emptied so that the request count starts from zero in each case.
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

TEST_F(MainAdTest, APartWhosePictureIsMissingOrUnreadableStaysHidden) {
  struct Case {
    const char* name;
    // Refers to the stored key itself, so each case can overwrite one picture's path and leave the
    // others as downloaded.
    const TextKey& path;
    const char* stored;
    bool badge;
    bool ad;
  };
  const Case cases[] = {
      {"no badge sheet", StoredKeys::kNewImagePath, "NULL", false, true},
      {"unreadable badge sheet", StoredKeys::kNewImagePath, "/nowhere/newImage.png", false, true},
      {"unreadable house ad", StoredKeys::kAdImagePath, "/nowhere/adImage.png", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fetched(rulesWith("on", "off"), kAd | kThumb);
    c.path.write(c.stored);
    mainAd* panel = show();
    ASSERT_NE(panel, nullptr);
    // Before the answer the badge is hidden even where its picture is good; it may appear only
    // once the rules are in.
    EXPECT_FALSE(panel->newApps->isVisible());
    // show() does not wait for the request, so the test steps until every started one has
    // finished.
    engine::stepFramesUntil([this] { return finishedRequests() == startedRequests(); }, kFrame);
    stepSeconds(1.0);
    EXPECT_EQ(panel->newApps->isVisible(), c.badge);
    EXPECT_EQ(onScreen(panel->adImage), c.ad);
  }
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

  // Read before the tap, because the tap logs the opacity the link had at that moment and then
  // hides it.
  const int linkOpacity = panel->policyLink->opacity();
  tapOn(panel->policyLink);
  EXPECT_EQ(lastUrl(), kPrivacyPage);
  EXPECT_TRUE(log.contains("current opacity = " + std::to_string(linkOpacity)));
  EXPECT_TRUE(log.contains("me clicked"));
  EXPECT_FALSE(panel->policyLink->isVisible());
  EXPECT_FALSE(panel->policyShown);
  // The button returns with the tap itself, while the notice still needs its slide to leave the
  // screen.
  EXPECT_TRUE(panel->privacyButton->isVisible());
  stepSeconds(1.0);
  EXPECT_FALSE(onScreen(notice(panel)));
}

// The button and the shown mark change at once, but the ad-showing flag is only expected to be
// clear after 0.6 s.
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

// One tap lands on the ad and one on a bare corner. The host must count both, so the panel may not
// swallow the touches it handles.
TEST_F(MainAdTest, TouchesAlwaysReachTheMenuUnderneath) {
  fetched(rulesWith("on", "off"), kAd | kThumb);
  mainAd* panel = open();
  ASSERT_NE(panel, nullptr);
  stepSeconds(1.0);
  tapOn(panel->adImage);
  tap(5, 5);
  EXPECT_EQ(host->touchesSeen, 2);
}

}  // namespace
