/*
 * Opens an item board on a bare layer and taps one of its six items, once per position. The board
 * plays the kind's voice line, and a tap removes the board and reports kind and choice through the
 * callback, which the fixture records in choices. Building it without a step scene keeps the check
 * to the board and its buttons alone.
 */
#include "steps/ItemBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr StepSceneDescription::ListKind kKinds[] = {
    {1, "cleaning/buttons/3.png", {64, 364}, "cleaning/caps/caps in grid/%i.png", "a.mp3"},
    {2, "cleaning/buttons/4.png", {62, 258}, "cleaning/aprens/apren in grid/%i.png", "b.mp3"},
};

struct Choice {
  int kind;
  int choice;
};

// The board on a bare layer, with the list buttons it is opened from.
class ItemBoardTest : public GameHarness, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    showScene(scene);
    // The callback writes to the fixture's choices, so the board must not outlive the fixture.
    board = std::make_unique<ItemBoard>(layer, kKinds, [this](int kind, int choice) {
      choices.push_back({kind, choice});
    });
    for (const StepSceneDescription::ListKind& kind : kKinds) {
      engine::MenuItemImage* button =
          engine::MenuItemImage::create(kind.buttonImage, kind.buttonImage, nullptr);
      // The tag ties a button to its row in kKinds; the button at index 1 therefore opens kind 2
      // and plays b.mp3.
      button->setTag(kind.tag);
      buttons.push_back(button);
    }
    stepFrames(1);
  }
  void TearDown() override {
    // Released by hand, since fixture members would otherwise live on past the harness's teardown.
    board.reset();
    buttons.clear();
    GameHarness::TearDown();
  }

  engine::Layer* layer = nullptr;
  std::unique_ptr<ItemBoard> board;
  // The buttons are never added to the layer, so these references are what keeps them alive.
  std::vector<engine::RefPtr<engine::MenuItemImage>> buttons;
  std::vector<Choice> choices;
  std::vector<engine::MenuItemImage*> listButtons() const {
    return {buttons[0].get(), buttons[1].get()};
  }
};

TEST_P(ItemBoardTest, ATappedItemClosesTheBoardAndChoosesItsPositionPlusOne) {
  const int position = GetParam();
  board->loadLeftScrollView(buttons[1].get(), listButtons());
  EXPECT_EQ(audio.playedFiles(), std::vector<std::string>{"b.mp3"});
  stepSeconds(0.6);
  engine::Sprite* open = board->itemBoard;
  ASSERT_NE(open, nullptr);
  // Items are counted down from the top edge: position 0 lies one spacing below it, position 5 six
  // spacings.
  const engine::Vec2 item = open->convertToWorldSpace(
      {open->contentSize().width / 2,
       open->contentSize().height - ItemBoard::kItemSpacing * static_cast<float>(position + 1)});
  tap(item.x, item.y);
  EXPECT_EQ(board->itemBoard, nullptr);
  EXPECT_EQ(layer->childrenCount(), 0u);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].kind, 2);
  EXPECT_EQ(choices[0].choice, position + 1);
  // The spot is empty now: a second tap there chooses nothing.
  tap(item.x, item.y);
  EXPECT_EQ(choices.size(), 1u);
}

// The upper bound is excluded, so this runs positions 0 to 5.
INSTANTIATE_TEST_SUITE_P(Positions, ItemBoardTest, ::testing::Range(0, 6));

}  // namespace
