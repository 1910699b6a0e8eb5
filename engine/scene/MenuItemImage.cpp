/*
 * Keeps up to three child nodes as the looks of a menu item and shows the one that fits its state.
 * The setters pass through replaceImage(), which swaps the child in a slot, and changes of state
 * go to the base class first. Both paths end in showCurrentImage(), which works out visibility
 * afresh from the enabled and selected flags.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Node* spriteOrNull(const std::string& file) {
  return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                     Callback callback) {
  return create(normalFile, pressedFile, {}, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                     const std::string& disabledFile, Callback callback) {
  return createWithNodes(spriteOrNull(normalFile), spriteOrNull(pressedFile),
                         spriteOrNull(disabledFile), std::move(callback));
}

MenuItemImage* MenuItemImage::createWithNodes(Node* normal, Node* pressed, Node* disabled,
                                              Callback callback) {
  auto* item = new MenuItemImage();
  item->setNormalImage(normal);
  item->setPressedImage(pressed);
  item->setDisabledImage(disabled);
  item->setCallback(std::move(callback));
  item->autorelease();
  return item;
}

void MenuItemImage::replaceImage(RefPtr<Node>& slot, Node* image) {
  if (slot.get() == image) return;
  // A node can have only one parent, so an image in use elsewhere is refused and the slot keeps
  // its old one. This also stops one node from filling two slots.
  if (image && image->parent()) {
    logMessage(LogPriority::Error, "menu", "an item image already has a parent; ignored");
    return;
  }
  if (slot) removeChild(slot.get(), true);
  slot = image;
  if (image) {
    // With a zero anchor, position (0, 0) puts the image's bottom-left corner on the item's own.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  showCurrentImage();
}

void MenuItemImage::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  setContentSize(image ? image->contentSize() : Size());
}

void MenuItemImage::setPressedImage(Node* image) {
  replaceImage(pressed_, image);
}

void MenuItemImage::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

void MenuItemImage::setEnabled(bool enabled) {
  // The base stores the flag that showCurrentImage() reads, so it has to run first.
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

// Disabled wins over selected: an item that is both shows the disabled image, or the normal one if
// there is none, but not the pressed one.
void MenuItemImage::showCurrentImage() {
  Node* shown = normal_.get();
  if (!isEnabled() && disabled_) {
    shown = disabled_.get();
  } else if (isEnabled() && isSelected() && pressed_) {
    shown = pressed_.get();
  }
  for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace engine
