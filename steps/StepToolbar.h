#pragma once

#include <functional>
#include <vector>

#include "app/SoundButton.h"
#include "steps/StepSceneDescription.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Menu;
class Node;
}  // namespace engine

// The step scene's menu: home, next, the scene's list buttons and the sound switch, in that
// order. The items are the scene's descendants.
class StepToolbar {
 public:
  using Callback = std::function<void(engine::MenuItem*)>;
  static constexpr engine::Vec2 kHome{80, 60};
  static constexpr engine::Vec2 kNext{560, 60};

  // Home and next call leave, the list buttons open; the menu stands at (0, 0) at the
  // description's toolbar z.
  void addTo(engine::Node* layer, const StepSceneDescription& description, const Callback& leave,
             const Callback& open);
  // The list button of the tag, or null.
  engine::MenuItemImage* listButton(int tag) const;
  // Squashes the next button once it has been tapped.
  void squashNext();

  engine::MenuItemImage* homeButton = nullptr;
  engine::MenuItemImage* nextButton = nullptr;
  std::vector<engine::MenuItemImage*> listButtons;
  SoundButton soundButton;
  engine::Menu* toolbarMenu = nullptr;
};
