#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/Music.h"
#include "steps/StepSceneDescription.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

// The choice list that slides in from the right when a list button is tapped: six items of
// the button's kind, one board at a time. A tapped item closes the board and hands its
// choice (1 to 6) to the scene.
class ItemBoard {
 public:
  using Apply = std::function<void(int kind, int choice)>;
  static constexpr const char* kBoardImage = "cleaning/item-grid.png";
  static constexpr engine::Vec2 kParked{850, 480};
  static constexpr engine::Vec2 kOpen{580, 480};
  static constexpr float kItemSpacing = 110;
  static constexpr int kShownItems = 6;
  static constexpr int kZ = 10;

  ItemBoard(engine::Node* layer, std::span<const StepSceneDescription::ListKind> kinds,
            Apply apply);

  // Opens the board of the sender's kind, in place of one already open; the list buttons and
  // the sender stop pulsing.
  void loadLeftScrollView(engine::MenuItem* sender,
                          const std::vector<engine::MenuItemImage*>& listButtons);
  void loadLeftMenusList();
  void updateLeftMenusList();
  void leftMenuListButtonTapped(engine::MenuItem* sender);

  // Present only while the list is open.
  engine::Sprite* itemBoard = nullptr;
  std::vector<std::string> itemNames;
  int itemListKind = 0;
  int itemListVisibleCount = 0;
  int itemListFirstIndex = 0;

 private:
  void close();

  engine::Node* layer_;
  std::span<const StepSceneDescription::ListKind> kinds_;
  Apply apply_;
  Music music_;
};
