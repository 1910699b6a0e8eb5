/*
 * Drives a menu with simulated touches and checks which image its item shows, when the callback
 * fires and which touches the menu leaves to others. The fixture's item callback counts into
 * fired, and a second listener counts into belowAsked whenever a touch gets past the menu.
 * Together the two counters tell a claimed touch from an ignored one.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include "engine/assets/TextureCache.h"
#include "engine/input/TouchTestSupport.h"
#include "engine/scene/MenuItemImage.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// A menu with one 80 x 40 item centred at (100, 100) and a listener below it that claims
// whatever the menu leaves.
class MenuTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    normal = solidSprite(80, 40);
    pressed = solidSprite(80, 40);
    disabled = solidSprite(80, 40);
    item =
        MenuItemImage::createWithNodes(normal, pressed, disabled, [this](MenuItem*) { ++fired; });
    // With its centre here the item covers x 60 to 140 and y 80 to 120; the touch points in the
    // tests are chosen against these edges.
    item->setPosition(100, 100);
    menu = Menu::create({item});
    runScene()->addChild(menu);
    below = TouchListener::create();
    // The comma expression counts the touch and then returns true to claim it.
    below->onTouchBegan = [this](Touch&) { return ++belowAsked, true; };
    dispatcher().addEventListenerWithFixedPriority(below, 1);
  }

  // Both sprites are checked, so showing the two images at once counts as neither state.
  bool showsPressed() const { return pressed->isVisible() && !normal->isVisible(); }
  bool showsNormal() const { return normal->isVisible() && !pressed->isVisible(); }

  Sprite* normal = nullptr;
  Sprite* pressed = nullptr;
  Sprite* disabled = nullptr;
  MenuItemImage* item = nullptr;
  Menu* menu = nullptr;
  TouchListener* below = nullptr;
  int fired = 0;
  int belowAsked = 0;
};

TEST_F(MenuTest, ItemShowsPressedWhileHeldAndFiresOnReleaseInside) {
  EXPECT_EQ(item->contentSize(), Size(80, 40));
  EXPECT_TRUE(showsNormal());
  touch(TouchPhase::Began, {65, 85});  // near the bottom-left corner of the item
  EXPECT_TRUE(showsPressed());
  EXPECT_EQ(fired, 0);
  touch(TouchPhase::Moved, {130, 110});
  EXPECT_TRUE(showsPressed());
  touch(TouchPhase::Ended, {130, 110});
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(showsNormal());
  EXPECT_EQ(belowAsked, 0) << "the menu swallows the touches it claims";
}

TEST_F(MenuTest, SlidingOffReleasesTheItemAndReturningPressesItAgain) {
  touch(TouchPhase::Began, {100, 100});
  // 80 points above the item's top edge at y 120.
  touch(TouchPhase::Moved, {100, 200});
  EXPECT_TRUE(showsNormal());
  touch(TouchPhase::Moved, {110, 100});
  EXPECT_TRUE(showsPressed());
  touch(TouchPhase::Moved, {300, 100});
  touch(TouchPhase::Ended, {300, 100});
  EXPECT_EQ(fired, 0);

  touch(TouchPhase::Began, {100, 100});
  touch(TouchPhase::Cancelled, {100, 100});
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(showsNormal());

  touch(TouchPhase::Began, {100, 100});
  touch(TouchPhase::Moved, {300, 100});
  // The last move left the item unpressed, but the position of the release decides, so the
  // callback still fires.
  touch(TouchPhase::Ended, {100, 100});  // lifted back on the item without a move there
  EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, ItemsAreHitInTheMenusSpaceTopmostFirst) {
  int topFired = 0;
  // The pressed and disabled images may be null; the normal one gives the item its size.
  auto* top = MenuItemImage::createWithNodes(solidSprite(80, 40), nullptr, nullptr,
                                             [&](MenuItem*) { ++topFired; });
  top->setPosition(140, 100);
  menu->addChild(top, 1);
  // The shift puts the first item at x 110 to 190 and the top one at 150 to 230. So 170 hits both,
  // 115 just the first, and 100 neither.
  menu->setPosition(50, 0);
  tap({170, 100});  // on both items, shifted with the menu
  EXPECT_EQ(topFired, 1);
  EXPECT_EQ(fired, 0);
  tap({100, 100});  // only on the old item's place before the menu moved
  EXPECT_EQ(belowAsked, 1);
  tap({115, 100});
  EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsClaimNothing) {
  struct Case {
    const char* name;
    std::function<void(bool)> hide;
  };
  Node* holder = Node::create();
  // Removal from the scene may drop the last reference, so the menu is retained until the holder
  // owns it. Passing false skips the cleanup, since the menu goes on being used.
  menu->retain();
  menu->removeFromParent(false);
  holder->addChild(menu);
  menu->release();
  runScene()->addChild(holder);
  const Case cases[] = {
      {"menu disabled", [&](bool on) { menu->setEnabled(!on); }},
      {"item disabled", [&](bool on) { item->setEnabled(!on); }},
      {"item hidden", [&](bool on) { item->setVisible(!on); }},
      {"menu hidden", [&](bool on) { menu->setVisible(!on); }},
      {"parent hidden", [&](bool on) { holder->setVisible(!on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, while fired is left to stay 0 through the whole loop.
    belowAsked = 0;
    c.hide(true);
    tap({100, 100});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(belowAsked, 1);
    c.hide(false);
  }
  // A tap that works again shows that undoing the cases restored the menu fully.
  tap({100, 100});
  EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, DisablingShowsTheDisabledImageAndLetsGoOfAHeldItem) {
  item->setEnabled(false);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  item->setEnabled(true);
  EXPECT_FALSE(disabled->isVisible());

  touch(TouchPhase::Began, {100, 100});
  // Disabling in mid-touch resets the held item at once, and the release that follows finds
  // nothing to fire.
  menu->setEnabled(false);
  EXPECT_TRUE(showsNormal());
  touch(TouchPhase::Ended, {100, 100});
  EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuOrChangeScenes) {
  // The callback runs inside the menu's own touch handling, so the menu must survive being removed
  // by it until that handling returns.
  item->setCallback([this](MenuItem*) {
    ++fired;
    menu->removeFromParent();
    SceneManager::instance().replaceScene(Scene::create());
  });
  stepFrames(1);  // only the scene holds the menu now; removing it destroys it
  tap({100, 100});
  EXPECT_EQ(fired, 1);
  stepFrames(1);
  // The menu is gone, so this tap reaches the fixed-priority listener, which does not belong to
  // the replaced scene.
  tap({100, 100});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(belowAsked, 1);
}

TEST_F(MenuTest, ItemImagesLoadByFileName) {
  // Putting images in the cache under these keys lets the item find them by name without files on
  // disk.
  TextureCache::instance().addImage(solidImage(60, 30), "menu-test/normal.png");
  TextureCache::instance().addImage(solidImage(60, 30), "menu-test/pressed.png");
  auto* named =
      MenuItemImage::create("menu-test/normal.png", "menu-test/pressed.png", [](MenuItem*) {});
  EXPECT_EQ(named->contentSize(), Size(60, 30));
  ASSERT_NE(named->pressedImage(), nullptr);
  EXPECT_EQ(named->disabledImage(), nullptr);
  named->selected();
  EXPECT_TRUE(named->pressedImage()->isVisible());
  EXPECT_FALSE(named->normalImage()->isVisible());
  // The cache is shared by the whole process, so the entries are taken out again for later tests.
  TextureCache::instance().removeTextureForKey("menu-test/normal.png");
  TextureCache::instance().removeTextureForKey("menu-test/pressed.png");
}

}  // namespace
}  // namespace engine
