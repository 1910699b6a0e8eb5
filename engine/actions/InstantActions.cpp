/*
 * Small node changes run through InstantAction::update, which has already checked target_, so the
 * bodies use it directly.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
  return autoreleased(new Show());
}

void Show::execute() {
  target_->setVisible(true);
}

Hide* Hide::create() {
  return autoreleased(new Hide());
}

void Hide::execute() {
  target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
  return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::execute() {
  // Read when it fires, so two toggles in a row cancel out.
  target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::execute() {
  // Kept last, since removal with cleanup can stop this very action.
  target_->removeFromParent(cleanup_);
}

Place* Place::create(Vec2 position) {
  return autoreleased(new Place(position));
}

void Place::execute() {
  target_->setPosition(position_);
}

}  // namespace engine
