#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item drawn with images: the normal one, a pressed one shown in its place while the
// item is held, and an optional disabled one. Its content size is the normal image's; the
// images sit at its bottom-left corner. A missing image simply leaves the normal one shown.
class MenuItemImage : public MenuItem {
 public:
  // From image files; an empty name means no such image.
  static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile,
                               Callback callback);
  static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile,
                               const std::string& disabledFile, Callback callback);
  // From nodes made elsewhere (sprites from frames or textures); any but normal may be null.
  static MenuItemImage* createWithNodes(Node* normal, Node* pressed, Node* disabled,
                                        Callback callback);

  void setNormalImage(Node* image);
  void setPressedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* normalImage() const { return normal_.get(); }
  Node* pressedImage() const { return pressed_.get(); }
  Node* disabledImage() const { return disabled_.get(); }

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

 protected:
  MenuItemImage() = default;

 private:
  void replaceImage(RefPtr<Node>& slot, Node* image);
  void showCurrentImage();

  RefPtr<Node> normal_;
  RefPtr<Node> pressed_;
  RefPtr<Node> disabled_;
};

}  // namespace engine
