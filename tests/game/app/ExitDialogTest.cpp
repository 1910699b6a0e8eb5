/*
 * Checks the exit dialog: loading its two variants, sliding the card in and out, finding the
 * button under a touch, choosing icons and store links, and listening for the back key. A dialog
 * has to be loaded under a parent before it can be played or hit, and the open() helper does this
 * and waits for the card to come to rest. The chosen layout ties two parts together, since it
 * picks both the row of the icon sheet and the pair of identifiers. Links and log lines are read
 * from the harness's recorders.
 */
#include "app/ExitDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/input/EventListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

using Target = ExitDialog::Target;

// Two identifiers for each layout, in order: Ad0 and Ad1 of layout 0, then Ad0 and Ad1 of layout
// 1.
const std::array<std::string, 4> kIds = {"com.maker.zero", "com.maker.one", "com.maker.two",
                                         "com.maker.three"};

// A wide image of the data folder stands in for the downloaded 2 x 2 sheet.
constexpr const char* kSheet = "panels/exitPanelPort.png";

class ExitDialogTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    scene = engine::Scene::create();
    parent = engine::Node::create();
    scene->addChild(parent);
    showScene(scene);
    stepFrames(1);
  }
  // Loads and slides the card in to its resting place.
  void open(ExitDialog::Kind kind) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run after it.
    ASSERT_TRUE(dialog.load(parent, kind));
    dialog.playIn();
    stepSeconds(1.0);
  }
  engine::Vec2 centreOf(const engine::Node* button) const {
    // A position is given in the parent's space, so it is the parent that converts it. This keeps
    // the slide and any scaling of the host in the result.
    return button->parent()->convertToWorldSpace(button->position());
  }

  engine::Scene* scene = nullptr;
  engine::Node* parent = nullptr;
  ExitDialog dialog;
};

TEST_F(ExitDialogTest, LoadsEitherFileAtTheCentreWithItsButtons) {
  struct Case {
    ExitDialog::Kind kind;
    bool promotion;
  };
  for (const Case& c :
       {Case{ExitDialog::Kind::Plain, false}, Case{ExitDialog::Kind::Promotion, true}}) {
    SCOPED_TRACE(c.promotion ? "promotion" : "plain");
    // The same dialog is loaded twice, plain first, so the second pass also shows that the earlier
    // node has left the parent.
    ASSERT_TRUE(dialog.load(parent, c.kind));
    engine::Node* node = dialog.exitNode;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent(), parent);
    EXPECT_EQ(parent->childrenCount(), 1u) << "a second load replaces the first dialog";
    EXPECT_EQ(node->position(), (engine::Vec2{320, 480}));
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(node->globalZOrder(), 20);
    EXPECT_EQ(node->localZOrder(), 0);
    ASSERT_NE(dialog.exitTimeline.get(), nullptr);
    // Loading only prepares the timeline at frame 0; the card doesn't move until playIn().
    EXPECT_FALSE(dialog.exitTimeline.get()->isPlaying());
    EXPECT_EQ(dialog.exitTimeline.get()->currentFrame(), 0);
    EXPECT_TRUE(dialog.exitTimeline.get()->hasAnimation("exitIn"));
    EXPECT_TRUE(dialog.exitTimeline.get()->hasAnimation("exitOut"));
    ASSERT_NE(dialog.exitPanelText, nullptr);
    EXPECT_EQ(dialog.exitYes->parent(), dialog.exitPanelText);
    EXPECT_EQ(dialog.exitNo->parent(), dialog.exitPanelText);
    // The plain file has no rate button or icons, so these pointers are null there and must be
    // tested before use.
    EXPECT_EQ(dialog.exitRate != nullptr, c.promotion);
    EXPECT_EQ(dialog.exitAd1 != nullptr, c.promotion);
    EXPECT_EQ(dialog.hasPromotion(), c.promotion);
  }
}

TEST_F(ExitDialogTest, EachButtonIsHitOnlyWhileTheCardIsIn) {
  ASSERT_TRUE(dialog.load(parent, ExitDialog::Kind::Promotion));
  // One fixed point on the screen, tried before, during and after the card's stay. Only the card's
  // position changes the answer.
  const engine::Vec2 yesWhenIn{200, 330};
  EXPECT_EQ(dialog.hitTest(yesWhenIn), Target::None) << "the card waits above the screen";
  dialog.playIn();
  stepSeconds(1.0);
  EXPECT_EQ(dialog.hitTest(yesWhenIn), Target::Yes);
  struct Case {
    engine::Node* button;
    Target target;
  };
  for (const Case& c : {Case{dialog.exitNo, Target::No}, Case{dialog.exitRate, Target::Rate},
                        Case{dialog.exitAd0, Target::Ad0}, Case{dialog.exitAd1, Target::Ad1},
                        Case{dialog.exitYes, Target::Yes}}) {
    // Each button is tried at its own world position, so the test doesn't depend on the card's
    // layout.
    EXPECT_EQ(dialog.hitTest(centreOf(c.button)), c.target);
  }
  EXPECT_EQ(dialog.hitTest({320, 420}), Target::None) << "the card between the buttons";
  dialog.playOut();
  stepSeconds(1.0);
  EXPECT_EQ(dialog.hitTest(yesWhenIn), Target::None);
}

TEST_F(ExitDialogTest, HitsFollowTheHostSqueezedUnderABanner) {
  // With the anchor at the bottom left corner the squeeze pulls everything down towards the bottom
  // edge.
  parent->setAnchorPoint({0, 0});
  parent->setScaleY(0.9f);
  open(ExitDialog::Kind::Plain);
  const engine::Vec2 no = centreOf(dialog.exitNo);
  // The button rests at 400 in the host, so it appears at 360, and hitTest() must follow it there.
  EXPECT_FLOAT_EQ(no.y, 400 * 0.9f);
  EXPECT_EQ(dialog.hitTest(no), Target::No);
  EXPECT_EQ(dialog.hitTest(centreOf(dialog.exitYes)), Target::Yes);
}

TEST_F(ExitDialogTest, TheSheetShowsTheRowOfTheLayout) {
  open(ExitDialog::Kind::Promotion);
  dialog.showIconSheet(kSheet);
  ASSERT_EQ(dialog.exitAd0->texture(), dialog.exitAd1->texture());
  // Layout 0 is used before any is chosen. The icons share one texture, and each shows its own 200
  // by 200 cell of the upper row.
  EXPECT_EQ(dialog.exitAd0->textureRect(), (engine::Rect{0, 0, 200, 200}));
  EXPECT_EQ(dialog.exitAd1->textureRect(), (engine::Rect{200, 0, 200, 200}));
  dialog.showLayout(1);
  EXPECT_EQ(dialog.exitLayout, 1);
  // Layout 1 moves both cells down one row, 200 points, and leaves their columns alone.
  EXPECT_EQ(dialog.exitAd0->textureRect(), (engine::Rect{0, 200, 200, 200}));
  EXPECT_EQ(dialog.exitAd1->textureRect(), (engine::Rect{200, 200, 200, 200}));
  EXPECT_EQ(dialog.exitAd1->contentSize(), (engine::Size{200, 200}));
}

TEST_F(ExitDialogTest, AnUnreadableSheetLeavesTheIconsWhole) {
  open(ExitDialog::Kind::Promotion);
  const engine::Rect before = dialog.exitAd0->textureRect();
  // No such file was written to the test folder, so reading it fails.
  dialog.showIconSheet(folder.path() + "exitImage.png");
  // Choosing a layout without a sheet must not cut up the icons' own pictures, so the rectangle
  // stays as it was.
  dialog.showLayout(1);
  EXPECT_EQ(dialog.exitAd0->textureRect(), before);
  EXPECT_TRUE(log.contains("cannot read the icon sheet"));
}

TEST_F(ExitDialogTest, RandomRowsAreZeroOrOneAndBothCome) {
  open(ExitDialog::Kind::Promotion);
  dialog.showIconSheet(kSheet);
  std::vector<int> seen(2, 0);
  // If both rows are equally likely, forty draws miss one of them with a chance of 2 in 2 to the
  // 40th, so the test won't fail by luck.
  for (int i = 0; i < 40; ++i) {
    dialog.showRandomLayout();
    ASSERT_TRUE(dialog.exitLayout == 0 || dialog.exitLayout == 1);
    ++seen[static_cast<size_t>(dialog.exitLayout)];
    // The stored layout and the visible row must agree, because the store links are picked by the
    // stored one.
    EXPECT_FLOAT_EQ(dialog.exitAd1->textureRect().origin.y, 200.0f * dialog.exitLayout);
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(ExitDialogTest, StoreLinksFollowTheLayout) {
  struct Case {
    Target target;
    int layout;
    std::string identifier;
  };
  for (const Case& c :
       {Case{Target::Ad0, 0, "com.maker.zero"}, Case{Target::Ad1, 0, "com.maker.one"},
        Case{Target::Ad0, 1, "com.maker.two"}, Case{Target::Ad1, 1, "com.maker.three"},
        Case{Target::Rate, 1, ExitDialog::kOwnPackage}, Case{Target::No, 0, ""},
        Case{Target::Yes, 1, ""}}) {
    // The index is twice the layout plus the icon's number: Ad1 in layout 1 gives 2 * 1 + 1 = 3.
    // Rate ignores both the layout and the list, and No and Yes have no identifier. None of this
    // needs a loaded dialog.
    dialog.exitLayout = c.layout;
    EXPECT_EQ(dialog.storeIdentifier(c.target, kIds), c.identifier);
  }
  dialog.exitLayout = 1;
  dialog.openStoreFor(Target::Ad0, kIds);
  // No has an empty identifier and opens nothing, so three calls leave two links.
  dialog.openStoreFor(Target::No, kIds);
  dialog.openStoreFor(Target::Rate, kIds);
  EXPECT_EQ(urls.urls,
            (std::vector<std::string>{"market://details?id=com.maker.two",
                                      "market://details?id=com.vexmorrow.TumbleberryGala"}));
}

TEST_F(ExitDialogTest, AnInvalidIdentifierOpensNothing) {
  // Ad1 of layout 0 picks the second entry, whose spaces rule it out as a package name. The valid
  // first entry isn't used in its place.
  dialog.openStoreFor(Target::Ad1, {"com.ok", "not a package", "", ""});
  dialog.openStoreFor(Target::Ad0, {"", "", "", ""});
  EXPECT_TRUE(urls.urls.empty());
}

TEST_F(ExitDialogTest, AMissingFileLeavesAnEmptyDialog) {
  open(ExitDialog::Kind::Plain);
  ASSERT_TRUE(dialog.exitNode);
  engine::FileSystem& files = engine::FileSystem::instance();
  // With no search paths and the empty test folder as root, the dialog's file can't be found.
  files.setSearchPaths({});
  files.setDefaultRoot(folder.path());
  // Scene files are cached, so without this the load could succeed from a copy read by an earlier
  // test.
  engine::SceneFileLoader::purgeCache();
  EXPECT_FALSE(dialog.load(parent, ExitDialog::Kind::Promotion));
  // A failed load still removes the dialog that was open, so no stale buttons are left to hit.
  EXPECT_EQ(parent->childrenCount(), 0u);
  EXPECT_EQ(dialog.exitNode, nullptr);
  EXPECT_EQ(dialog.hitTest({200, 400}), Target::None);
  // Both calls must be harmless on a dialog without nodes.
  dialog.playIn();
  dialog.showIconSheet(kSheet);
  EXPECT_TRUE(log.contains("cannot load exitMenuPort.csb"));
  // Purged again, so that nothing cached under this root reaches the next test.
  engine::SceneFileLoader::purgeCache();
}

TEST_F(ExitDialogTest, OnlyTheReleaseOfBackOrBackspaceCallsWhileItListens) {
  int calls = 0;
  std::vector<std::string> order;
  // Held in an optional so that the test can destroy the dialog while it is still listening.
  std::optional<ExitDialog> listening(std::in_place);
  listening->listenForBackKey([&] {
    ++calls;
    order.push_back("dialog");
  });
  // A second call while listening is ignored: had it replaced or joined the first, the count below
  // would be 100 or 101, not 1.
  listening->listenForBackKey([&] { calls += 100; });
  engine::SceneManager& manager = engine::SceneManager::instance();
  // Its fixed priority places it between the listeners of the priorities around it.
  std::vector<engine::RefPtr<engine::KeyboardListener>> neighbours;
  // The higher priority is added first, so the order 2, dialog, 4 must come from the priorities
  // and not from the order of adding.
  for (int priority : {ExitDialog::kBackKeyPriority + 1, ExitDialog::kBackKeyPriority - 1}) {
    neighbours.emplace_back(engine::KeyboardListener::create());
    // The priority is captured by value, because the loop variable is gone by the time a key is
    // handled.
    neighbours.back()->onKeyReleased = [&order, priority](engine::KeyCode) {
      order.push_back(std::to_string(priority));
    };
    manager.eventDispatcher().addEventListenerWithFixedPriority(neighbours.back().get(), priority);
  }
  manager.handleKey(engine::KeyCode::Back, true);
  EXPECT_EQ(calls, 0);
  manager.handleKey(engine::KeyCode::Back, false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"2", "dialog", "4"}));
  for (const auto& neighbour : neighbours)
    manager.eventDispatcher().removeEventListener(neighbour.get());
  manager.handleKey(engine::KeyCode::Backspace, false);
  EXPECT_EQ(calls, 2);
  manager.handleKey(engine::KeyCode::Return, false);
  manager.handleKey(engine::KeyCode::Menu, false);
  EXPECT_EQ(calls, 2);
  // Keys sent after this no longer reach the callback.
  listening->stopListeningForBackKey();
  keyBack();
  EXPECT_EQ(calls, 2);

  // Listening can start again after a stop, and this time a new callback is accepted. Destroying
  // the dialog must remove the listener, or the next key would raise the count.
  listening->listenForBackKey([&] { ++calls; });
  listening.reset();
  keyBack();
  EXPECT_EQ(calls, 2);
}

}  // namespace
