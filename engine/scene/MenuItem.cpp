#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // Both may go while the callback runs: it can drop the item, its menu or the callback.
  RefPtr<MenuItem> self(this);
  const Callback callback = callback_;
  callback(this);
}

}  // namespace engine
