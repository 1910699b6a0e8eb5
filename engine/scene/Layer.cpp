/*
 * Gives a node of the design size its own touch and key input. Enabling an input creates a
 * listener whose callbacks forward to the layer's virtual methods, and registers it with the scene
 * manager's dispatcher with the layer as target. The listener references double as the enabled
 * flags.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Initialized.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Layer* Layer::create() {
  return autoreleasedIfInitialized(new Layer());
}

bool Layer::init() {
  // Position (0, 0) now puts the layer's bottom-left corner at the parent's origin, while scaling
  // and rotation still turn about the centre.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(SceneManager::instance().designSize());
  return true;
}

void Layer::setTouchEnabled(bool enabled) {
  EventDispatcher& dispatcher = SceneManager::instance().eventDispatcher();
  // The old listener goes even when enabling, so a repeated call leaves one registration, not two.
  if (touchListener_) {
    dispatcher.removeEventListener(touchListener_.get());
    touchListener_.reset();
  }
  if (!enabled) return;
  touchListener_ = TouchListener::create();
  touchListener_->setSwallowTouches(swallowsTouches_);
  // The callbacks hold a plain pointer to the layer, so the registration must not outlive it;
  // Node's cleanup and destructor both remove it.
  touchListener_->onTouchBegan = [this](Touch& touch) { return onTouchBegan(touch); };
  touchListener_->onTouchMoved = [this](Touch& touch) { onTouchMoved(touch); };
  touchListener_->onTouchEnded = [this](Touch& touch) { onTouchEnded(touch); };
  touchListener_->onTouchCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
  dispatcher.addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Layer::setSwallowsTouches(bool swallow) {
  swallowsTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setKeyboardEnabled(bool enabled) {
  EventDispatcher& dispatcher = SceneManager::instance().eventDispatcher();
  if (keyboardListener_) {
    dispatcher.removeEventListener(keyboardListener_.get());
    keyboardListener_.reset();
  }
  if (!enabled) return;
  keyboardListener_ = KeyboardListener::create();
  keyboardListener_->onKeyPressed = [this](KeyCode key) { onKeyPressed(key); };
  keyboardListener_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
  dispatcher.addEventListenerWithSceneGraphPriority(keyboardListener_.get(), this);
}

// Afterwards isTouchEnabled() is false, which is what makes Menu::onEnter register again.
void Layer::cleanup() {
  // The dispatcher drops the registrations; forget our references to them too.
  Node::cleanup();
  touchListener_.reset();
  keyboardListener_.reset();
}

}  // namespace engine
