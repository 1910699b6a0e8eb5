#include "engine/scene/Menu.h"

#include "engine/base/Initialized.h"
#include "engine/input/HitTest.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() {
  return create({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  Menu* menu = autoreleasedIfInitialized(new Menu());
  if (!menu) return nullptr;
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

void Menu::onEnter() {
  // Registered on entering, so a menu taken out with cleanup works again when put back.
  if (!isTouchEnabled()) setTouchEnabled(true);
  Layer::onEnter();
}

void Menu::onExit() {
  releaseHeldItem();
  Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) releaseHeldItem();
}

void Menu::releaseHeldItem() {
  if (heldItem_) heldItem_->unselected();
  heldItem_.reset();
}

bool Menu::itemContains(const MenuItem& item, Vec2 worldPoint) const {
  return item.boundingBox().containsPoint(convertToNodeSpace(worldPoint));
}

MenuItem* Menu::itemAt(Vec2 worldPoint) {
  sortAllChildren();
  const auto& children = this->children();
  // Last drawn is on top.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(*child);
    if (item && item->isVisible() && item->isEnabled() && itemContains(*item, worldPoint))
      return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
  // One finger at a time: a second one is left to whoever lies below.
  if (heldItem_ || !enabled_ || !isVisibleInTree(*this)) return false;
  MenuItem* item = itemAt(touch.location);
  if (!item) return false;
  heldItem_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch& touch) {
  if (!heldItem_) return;
  const bool inside = heldItem_->parent() == this && heldItem_->isEnabled() &&
                      itemContains(*heldItem_, touch.location);
  if (inside && !heldItem_->isSelected()) {
    heldItem_->selected();
  } else if (!inside && heldItem_->isSelected()) {
    heldItem_->unselected();
  }
}

void Menu::onTouchEnded(Touch& touch) {
  if (!heldItem_) return;
  // The callback may remove this menu or change scenes.
  RefPtr<Menu> self(this);
  RefPtr<MenuItem> item = std::move(heldItem_);
  item->unselected();
  if (item->parent() == this && item->isVisible() && itemContains(*item, touch.location))
    item->activate();
}

void Menu::onTouchCancelled(Touch& touch) {
  (void)touch;
  releaseHeldItem();
}

}  // namespace engine
