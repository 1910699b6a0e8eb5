/*
 * Shows one of up to three child sprites and turns a touch into calls to one callback. onEnter
 * registers a listener that leads to touchBegan, touchMoved, touchEnded and touchCancelled. They
 * share tracking_: touchBegan sets it, and the others do nothing without it. showCurrentImage
 * follows changes to enabled_ and highlighted_ and picks the sprite to show from them.
 */
#include "engine/scene/Button.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/HitTest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// An empty name gives null, which setImages skips, so that slot stays empty.
Sprite* imageOrNull(const std::string& name, Button::ImageSource source) {
  if (name.empty()) return nullptr;
  return source == Button::ImageSource::File ? Sprite::create(name)
                                             : Sprite::createWithSpriteFrameName(name);
}
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, ImageSource source) {
  return createWithSprites(imageOrNull(normal, source), imageOrNull(pressed, source),
                           imageOrNull(disabled, source));
}

Button* Button::createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled) {
  auto* button = new Button();
  button->setImages(normal, pressed, disabled);
  button->autorelease();
  return button;
}

Button::Button() {
  setAnchorPoint({0.5f, 0.5f});
}

void Button::setImages(Sprite* normal, Sprite* pressed, Sprite* disabled) {
  setContentSize(normal ? normal->contentSize() : Size());
  // One centre serves all the images, so a pressed image of another size stays in the middle of
  // the normal one: a normal image of 100 x 40 puts them all at (50, 20).
  const Vec2 centre{contentSize().width / 2, contentSize().height / 2};
  const std::pair<RefPtr<Sprite>*, Sprite*> slots[] = {
      {&normal_, normal}, {&pressed_, pressed}, {&disabled_, disabled}};
  for (auto [slot, image] : slots) {
    if (!image) continue;
    // A sprite passed for two slots fills just the first, since adding it there gave it a parent.
    if (image->parent()) {
      logMessage(LogPriority::Error, "button", "an image already has a parent; ignored");
      continue;
    }
    *slot = image;
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(centre);
    addChild(image);
  }
  showCurrentImage();
}

void Button::onEnter() {
  // Registered on entering, so a button taken out with cleanup works again when put back.
  if (!listener_ || !listener_->isRegistered()) registerListener();
  Node::onEnter();
}

void Button::onExit() {
  touchCancelled();
  Node::onExit();
}

void Button::registerListener() {
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(swallowTouches_);
  // The callbacks hold a bare this: the button owns the listener through listener_, so a counted
  // reference back would keep both alive for good.
  listener_->onTouchBegan = [this](Touch& touch) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch& touch) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch& touch) { touchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch&) { touchCancelled(); };
  SceneManager::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                    this);
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // enabled_ is already false when Cancelled is reported, so the callback sees the new state.
  // Without a press under way this returns early, which is why the image is refreshed separately
  // below.
  if (!enabled) touchCancelled();
  showCurrentImage();
}

void Button::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) touchCancelled();
}

void Button::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  // With no listener yet the value just waits in swallowTouches_, and registerListener applies it.
  if (listener_) listener_->setSwallowTouches(swallow);
}

bool Button::hitTest(Vec2 worldPoint) const {
  return containsWorldPoint(*this, worldPoint);
}

bool Button::touchBegan(const Touch& touch) {
  // A second finger is refused while the first is tracked, so the phases of two touches never mix
  // in the callback.
  if (tracking_ || !enabled_ || !touchEnabled_ || !isVisibleInTree(*this) ||
      !hitTest(touch.location))
    return false;
  tracking_ = true;
  setHighlighted(true);
  report(TouchEventType::Began);
  return true;
}

void Button::touchMoved(const Touch& touch) {
  if (!tracking_) return;
  // Sliding off the button drops the pressed image and sliding back restores it; the touch stays
  // tracked either way.
  setHighlighted(hitTest(touch.location));
  report(TouchEventType::Moved);
}

void Button::touchEnded(const Touch& touch) {
  if (!tracking_) return;
  // Cleared before the report: a callback that disables the button ends up in touchCancelled,
  // which then finds no press and does not add a Cancelled after the Ended.
  tracking_ = false;
  setHighlighted(false);
  report(hitTest(touch.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::touchCancelled() {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  report(TouchEventType::Cancelled);
}

void Button::report(TouchEventType type) {
  if (!callback_) return;
  // The callback may remove the button, replace the callback or change scenes.
  RefPtr<Button> self(this);
  // Called through a copy, because setting a new callback from inside the call would otherwise
  // destroy the function that is running.
  const TouchCallback callback = callback_;
  callback(this, type);
}

void Button::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  showCurrentImage();
}

void Button::showCurrentImage() {
  // The normal image stands in whenever the state's own image is missing. A disabled button
  // ignores highlighted_, and if there is no normal image to fall back on, the others are all
  // hidden.
  Sprite* shown = normal_.get();
  if (!enabled_ && disabled_) {
    shown = disabled_.get();
  } else if (enabled_ && highlighted_ && pressed_) {
    shown = pressed_.get();
  }
  for (Sprite* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace engine
