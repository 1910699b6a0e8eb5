/*
 * Sends touches to a Button and checks the events it reports, the image it shows and whether a
 * touch goes on to what lies below. The fixture's listener on the button records the events, and a
 * second touch listener counts the touches that reach it. Taking the events also empties the
 * record, so each comparison covers just what happened since the one before.
 */
#include "engine/scene/Button.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/input/TouchTestSupport.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Event = Button::TouchEventType;
using Events = std::vector<Event>;

// A 100 x 50 button centred at (200, 300) and a listener below it that claims what it leaves.
class ButtonTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    button =
        Button::createWithSprites(solidSprite(100, 50), solidSprite(100, 50), solidSprite(100, 50));
    button->setPosition(200, 300);
    button->addTouchEventListener([this](Button* sender, Event type) {
      EXPECT_EQ(sender, button);
      events.push_back(type);
    });
    runScene()->addChild(button);
    below = TouchListener::create();
    // Counts the touch and then claims it, as the comma expression yields true. The tests rely on
    // this listener being asked after the button.
    below->onTouchBegan = [this](Touch&) { return ++belowAsked, true; };
    dispatcher().addEventListenerWithFixedPriority(below, 1);
  }

  // Both images are checked, so showing the two at once does not pass for pressed.
  bool showsPressed() const {
    return button->pressedImage()->isVisible() && !button->normalImage()->isVisible();
  }
  Events takeEvents() { return std::exchange(events, {}); }

  Button* button = nullptr;
  TouchListener* below = nullptr;
  Events events;
  int belowAsked = 0;
};

TEST_F(ButtonTest, ReleaseInsideEndsAndShowsPressedOnlyWhileInside) {
  EXPECT_EQ(button->contentSize(), Size(100, 50));
  // The button spans x 150 to 250 and y 275 to 325, so this point and (240, 320) lie just within
  // opposite corners.
  touch(TouchPhase::Began, {160, 280});
  EXPECT_TRUE(showsPressed());
  EXPECT_TRUE(button->isHighlighted());
  // Leaving the button changes its image but does not end the press: the button still gets the
  // moves and shows pressed again when the touch returns.
  touch(TouchPhase::Moved, {400, 280});
  EXPECT_FALSE(showsPressed());
  touch(TouchPhase::Moved, {240, 320});
  EXPECT_TRUE(showsPressed());
  touch(TouchPhase::Ended, {240, 320});
  EXPECT_FALSE(showsPressed());
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Moved, Event::Moved, Event::Ended}));
  EXPECT_EQ(belowAsked, 0) << "buttons swallow by default";
}

TEST_F(ButtonTest, ReleaseOutsideOrACancelledTouchReportsCancelled) {
  touch(TouchPhase::Began, {200, 300});
  touch(TouchPhase::Moved, {200, 500});
  // The touch itself ends normally here; it is the position outside the button that turns the
  // report into Cancelled.
  touch(TouchPhase::Ended, {200, 500});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Moved, Event::Cancelled}));

  touch(TouchPhase::Began, {200, 300});
  touch(TouchPhase::Cancelled, {200, 300});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Cancelled}));
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ClaimsOnlyWhenEnabledTouchableVisibleAndHit) {
  // block(true) puts the obstacle in place and block(false) takes it away. The outside case needs
  // none, as its point lies one unit beyond the right edge at 250.
  struct Case {
    const char* name;
    std::function<void(bool)> block;
    Vec2 point;
  };
  const Case cases[] = {
      {"disabled", [&](bool on) { button->setEnabled(!on); }, {200, 300}},
      {"touch off", [&](bool on) { button->setTouchEnabled(!on); }, {200, 300}},
      {"hidden", [&](bool on) { button->setVisible(!on); }, {200, 300}},
      {"parent hidden", [&](bool on) { button->parent()->setVisible(!on); }, {200, 300}},
      {"outside", [](bool) {}, {251, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    belowAsked = 0;
    c.block(true);
    tap(c.point);
    EXPECT_EQ(takeEvents(), Events{});
    // The listener below being asked once shows that the button let the touch through, not merely
    // that it kept silent.
    EXPECT_EQ(belowAsked, 1);
    // Undone before the next case, so that each obstacle is tested alone.
    c.block(false);
  }
  button->setEnabled(false);
  EXPECT_TRUE(button->disabledImage()->isVisible());
  EXPECT_FALSE(button->normalImage()->isVisible());
}

TEST_F(ButtonTest, DisablingDuringAPressCancelsIt) {
  touch(TouchPhase::Began, {200, 300});
  button->setEnabled(false);
  // The release after disabling must add nothing: the press ends with a single Cancelled and no
  // Ended.
  touch(TouchPhase::Ended, {200, 300});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Cancelled}));
}

TEST_F(ButtonTest, SwallowingCanBeTurnedOff) {
  button->setSwallowTouches(false);
  tap({200, 300});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
  // Both the button and the listener below get the same tap.
  EXPECT_EQ(belowAsked, 1);
}

TEST_F(ButtonTest, HitTestIsInWorldSpace) {
  Node* parent = Node::create();
  parent->setPosition(100, 0);
  parent->setScale(2);
  // Holds a reference while the button has no parent, since leaving the old one may drop the last
  // other reference.
  button->retain();
  button->removeFromParent(false);
  parent->addChild(button);
  button->release();
  runScene()->addChild(parent);
  // Centre (200, 300) in the parent is (500, 600) on screen, and the button is 200 x 100.
  EXPECT_TRUE(button->hitTest({401, 551}));
  // The button now covers x 400 to 600 and y 550 to 650, so its old centre misses.
  EXPECT_FALSE(button->hitTest({200, 300}));
  tap({590, 640});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
  // Takes the place of the fixture's listener; if both ran, each event would be recorded twice.
  button->addTouchEventListener([this](Button* sender, Event type) {
    events.push_back(type);
    if (type == Event::Ended) sender->removeFromParent();
  });
  stepFrames(1);  // only the scene holds the button now
  tap({200, 300});
  // The first tap removed the button, so this one reports no event and reaches the listener below,
  // the only time it is asked.
  tap({200, 300});
  EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
  EXPECT_EQ(belowAsked, 1);
}

TEST_F(ButtonTest, ImagesLoadByFileOrSpriteFrameName) {
  // Each image is registered under its name first, so the buttons find it in the caches without a
  // file.
  TextureCache::instance().addImage(solidImage(60, 30), "button-test/normal.png");
  SpriteFrameCache::instance().addSpriteFrame(
      SpriteFrame::create(Texture::createWithImage(solidImage(64, 64)), Rect(0, 0, 40, 20)),
      "button-test-frame");
  Button* fromFile = Button::create("button-test/normal.png");
  Button* fromFrame = Button::create("button-test-frame", "button-test-frame", {},
                                     Button::ImageSource::SpriteFrame);
  EXPECT_EQ(fromFile->contentSize(), Size(60, 30));
  EXPECT_EQ(fromFile->pressedImage(), nullptr);
  // The size is that of the frame's 40 x 20 rectangle, not of the 64 x 64 texture it is cut from.
  EXPECT_EQ(fromFrame->contentSize(), Size(40, 20));
  EXPECT_NE(fromFrame->pressedImage(), nullptr);
  // The caches are shared by the whole process, so the entries are taken out again for the tests
  // that follow.
  TextureCache::instance().removeTextureForKey("button-test/normal.png");
  SpriteFrameCache::instance().removeSpriteFrameByName("button-test-frame");
}

}  // namespace
}  // namespace engine
