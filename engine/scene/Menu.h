#pragma once

#include <initializer_list>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// A full-screen layer of menu items placed in design points. It claims a touch that starts
// on an enabled, visible item (the topmost one), shows that item pressed while the finger is
// on it and activates it on a release inside; a cancelled touch activates nothing. Claimed
// touches are swallowed. Children that are not menu items are drawn but never hit.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);

  // A disabled menu claims nothing and lets go of an item being held.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  bool onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;
  void onEnter() override;
  void onExit() override;

 protected:
  Menu() = default;

 private:
  MenuItem* itemAt(Vec2 worldPoint);
  bool itemContains(const MenuItem& item, Vec2 worldPoint) const;
  void releaseHeldItem();

  RefPtr<MenuItem> heldItem_;
  bool enabled_ = true;
};

}  // namespace engine
