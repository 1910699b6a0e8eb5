/*
 * Shows a board of six choices for one list kind and reports the one tapped. loadLeftScrollView
 * closes an open board, collects the picture names of the sender's kind, builds a new board off to
 * the side and slides it in. A tap closes the board and passes the kind and choice to the callback
 * given at construction.
 */
#include "steps/ItemBoard.h"

#include <cstdio>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr double kSlideSeconds = 0.5;

// The pattern takes one integer, so "%i.png" with 3 gives "3.png"; a name over 255 characters
// would be cut short.
std::string itemName(const char* pattern, int number) {
  char name[256];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

}  // namespace

ItemBoard::ItemBoard(engine::Node* layer, std::span<const StepSceneDescription::ListKind> kinds,
                     Apply apply)
    : layer_(layer), kinds_(kinds), apply_(std::move(apply)) {}

void ItemBoard::loadLeftScrollView(engine::MenuItem* sender,
                                   const std::vector<engine::MenuItemImage*>& listButtons) {
  itemListVisibleCount = kShownItems;
  itemListFirstIndex = 0;
  close();
  for (engine::MenuItemImage* button : listButtons) button->stopAllActions();
  sender->stopAllActions();
  itemNames.clear();
  for (const StepSceneDescription::ListKind& kind : kinds_) {
    // A kind belongs to the button when their tags are equal.
    if (kind.tag != sender->tag()) continue;
    music_.playEffect(kind.voice, false);
    itemListKind = kind.tag;
    for (int number = 1; number <= kShownItems; ++number)
      itemNames.push_back(itemName(kind.itemPattern, number));
  }
  loadLeftMenusList();
  itemBoard->runAction(engine::MoveTo::create(kSlideSeconds, kOpen));
}

void ItemBoard::loadLeftMenusList() {
  itemBoard = engine::Sprite::create(kBoardImage);
  itemBoard->setPosition(kParked);
  layer_->addChild(itemBoard, kZ);
  updateLeftMenusList();
}

void ItemBoard::updateLeftMenusList() {
  const engine::Size board = itemBoard->contentSize();
  const float x = board.width * 0.5f;
  // Items run downwards from one spacing below the top edge: the first is 110 below it, the sixth
  // 660.
  float y = board.height - kItemSpacing;
  const auto tapped = [this](engine::MenuItem* item) { leftMenuListButtonTapped(item); };
  for (int i = 0;
       itemListFirstIndex + i < static_cast<int>(itemNames.size()) && i < itemListVisibleCount;
       ++i) {
    const std::string& name = itemNames[itemListFirstIndex + i];
    engine::MenuItemImage* item = engine::MenuItemImage::create(name, name, tapped);
    // The tag is the index in itemNames, counted from 0; leftMenuListButtonTapped adds 1, so tag 2
    // is choice 3 and picture 3.
    item->setTag(itemListFirstIndex + i);
    item->setPosition(x, y);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    itemBoard->addChild(menu, 2);
    engine::logMessage(engine::LogPriority::Debug, "board", "posX %f", x);
    engine::logMessage(engine::LogPriority::Debug, "board", "posY %f", y);
    y -= kItemSpacing;
  }
}

void ItemBoard::leftMenuListButtonTapped(engine::MenuItem* sender) {
  // Read before close(), which removes the board that holds the tapped item.
  const int choice = sender->tag() + 1;
  close();
  apply_(itemListKind, choice);
}

void ItemBoard::close() {
  if (!itemBoard) return;
  itemBoard->removeFromParent();
  // A null pointer marks the board as closed and makes another close() do nothing.
  itemBoard = nullptr;
}
