#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// Something a menu can press: the menu shows it selected while a finger rests on it and
// activates it on a release inside. Anchored at its centre.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* item)>;

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected();
  virtual void unselected();
  // Fires the callback when enabled. The callback may remove the item or its menu.
  void activate();

 protected:
  MenuItem();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
