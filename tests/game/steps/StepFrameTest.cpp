// The frame every step scene shares, checked once over the steps that exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Coins.h"
#include "app/SceneRegistry.h"
#include "common/StoredKeys.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "scenes/GamePlaySceneSelection.h"
#include "steps/GamePlaySceneBake.h"
#include "steps/GamePlaySceneBananaPineApple.h"
#include "steps/GamePlaySceneCakeDeco.h"
#include "steps/GamePlaySceneCakeMix.h"
#include "steps/GamePlaySceneClean.h"
#include "steps/GamePlaySceneMixing.h"
#include "steps/GamePlayScenePacking.h"
#include "steps/GamePlaySceneRoomDeco.h"
#include "steps/GamePlaySceneStrawberry.h"
#include "steps/HomeAndNext.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

// One step scene and what the shared tests need to know about it beyond its own description.
struct StepCase {
  const char* className;
  // A point where the first tool (if the step has tools) meets no target.
  engine::Vec2 offTarget;
  // The first step chooses the cap and apron; the later ones dress the cook in them.
  bool wearsStoredDress = true;
};

// GoogleTest finds this by its name and argument type and prints the class name in failure
// messages instead of raw bytes.
void PrintTo(const StepCase& step, std::ostream* out) {
  *out << step.className;
}

// Each row runs through every test below. The cake decoration row leaves its point empty, as it
// has no tools to drop.
const StepCase kSteps[] = {
    {GamePlaySceneClean::kClassName, {200, 200}, false},
    {GamePlaySceneCakeMix::kClassName, {200, 600}},
    {GamePlaySceneMixing::kClassName, {200, 600}},
    {GamePlaySceneBake::kClassName, {200, 400}},
    {GamePlaySceneStrawberry::kClassName, {200, 600}},
    {GamePlaySceneBananaPineApple::kClassName, {200, 600}},
    {GamePlaySceneCakeDeco::kClassName, {}},
    {GamePlayScenePacking::kClassName, {200, 500}},
    {GamePlaySceneRoomDeco::kClassName, {200, 200}},
};

class StepFrameTest : public StepSceneHarness, public ::testing::WithParamInterface<StepCase> {
 protected:
  StepScene* open() {
    StepScene* step = openStep(GetParam().className);
    EXPECT_NE(step, nullptr);
    return step;
  }
  // Read from the opened scene, so it is valid only after open().
  const StepSceneDescription& row() const { return scene->description(); }
  // Leaving for a scene that is not written yet is one log line, and this scene plays on.
  void expectLeftFor(const char* target) {
    // Asks the registry which of two outcomes to expect, so the same check holds whether or not
    // the target scene is registered.
    if (SceneRegistry::find(target)) {
      // The old scene must stop its actions in the tap itself, before the next frame brings the
      // new scene.
      EXPECT_EQ(scene->numberOfRunningActions(), 0u);
      EXPECT_EQ(audio.playCount("sounds/selection.mp3"), 1);
      // The change of scene takes effect on a frame, so the name is read only after one.
      stepFrames(1);
      EXPECT_TRUE(isFading());
      EXPECT_EQ(runningSceneName(), target);
    } else {
      EXPECT_EQ(logCount(std::string("no scene named ") + target), 1);
      EXPECT_EQ(runningSceneName(), GetParam().className);
      // The scene was not left, so its running actions must not have been stopped by the attempt.
      EXPECT_GT(scene->numberOfRunningActions(), 0u);
    }
  }
  void tapButton(engine::Node* button) {
    // Taps the screen at the button's present centre, so a button that is covered or disabled
    // fails as it would for a player.
    const engine::Vec2 point = centreOf(button);
    tap(point.x, point.y);
  }
};

TEST_P(StepFrameTest, EveryPieceOfTheFrameIsFoundAndInItsPlace) {
  open();
  stepSeconds(1);
  // Any warning or error logged while the scene opens fails the test, except lines tagged http or
  // promo.
  for (const engine::LogLine& line : log.lines())
    EXPECT_TRUE(line.priority < engine::LogPriority::Warn || line.tag == "http" ||
                line.tag == "promo")
        << line.tag << ": " << line.text;
  EXPECT_EQ(scene->toolbar.homeButton->position(), engine::Vec2(80, 60));
  EXPECT_EQ(scene->toolbar.nextButton->position(), engine::Vec2(560, 60));
  EXPECT_EQ(scene->toolbar.soundButton.soundOnButton()->position(), row().soundButtons);
  EXPECT_EQ(scene->toolbar.toolbarMenu->localZOrder(), row().toolbarZ);
  // The loop indexes both lists, so unequal lengths have to stop the test here.
  ASSERT_EQ(scene->toolSlots.size(), row().toolSlots.size());
  for (size_t i = 0; i < scene->toolSlots.size(); ++i) {
    EXPECT_EQ(scene->toolSlots[i].sprite()->position(), row().toolSlots[i]) << "tool " << i;
    // Only the first tool invites the player at the start.
    EXPECT_EQ(scene->toolSlots[i].mayBePicked, i == 0) << "tool " << i;
    // A running action on the sprite is the pulse that invites the player, and only tool 0 may
    // have it.
    EXPECT_EQ(scene->toolSlots[i].sprite()->numberOfRunningActions() > 0, i == 0) << "tool " << i;
  }
  EXPECT_EQ(scene->coinsLayer != nullptr, row().paysCoins);
  if (row().showsCook) {
    EXPECT_NE(scene->cook.eyeLens.lens(), nullptr);
    EXPECT_NE(scene->cook.capSlot, nullptr);
    EXPECT_NE(scene->cook.apronSlot, nullptr);
  }
  if (row().completes) {
    ASSERT_NE(scene->completion.levelUpPopup, nullptr);
    // The popup exists from the start but at scale 0, so it is there without being seen.
    EXPECT_EQ(scene->completion.levelUpPopup->scale(), 0);
    // Compares two yes-or-no answers: a book is built exactly when the description names a file
    // for it.
    EXPECT_EQ(scene->completion.completionBook != nullptr, row().bookFile != nullptr);
  } else {
    EXPECT_EQ(scene->completion.levelUpPopup, nullptr);
    EXPECT_EQ(scene->completion.completionBook, nullptr);
  }
  EXPECT_NE(scene->completion.explosionBurst, nullptr);
  EXPECT_NE(scene->completion.touchSparkle, nullptr);
  EXPECT_FALSE(scene->hintHand->isVisible());
}

TEST_P(StepFrameTest, NeverStoredSoundStartsSilentAndTheSwitchStoresAndSwaps) {
  open();
  // With nothing stored the sound setting reads as off, so the off button is the visible one.
  EXPECT_FALSE(audio.isMusicPlaying());
  engine::MenuItemImage* off = scene->toolbar.soundButton.soundOffButton();
  engine::MenuItemImage* on = scene->toolbar.soundButton.soundOnButton();
  EXPECT_TRUE(off->isVisible());
  EXPECT_FALSE(on->isVisible());
  // The visible button shows the present state, and tapping it switches to the other: off turns
  // the music on.
  tapButton(off);
  EXPECT_TRUE(StoredKeys::kSound.read());
  EXPECT_TRUE(on->isVisible());
  EXPECT_FALSE(off->isVisible());
  EXPECT_TRUE(audio.isMusicPlaying());
  tapButton(on);
  EXPECT_FALSE(StoredKeys::kSound.read());
  EXPECT_TRUE(off->isVisible());
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_P(StepFrameTest, ALaterListReplacesTheBoardWithItsSixItemsFromTheTop) {
  open();
  // Whether a step has lists is known only from its description, so the skip comes after opening.
  if (row().listKinds.empty()) GTEST_SKIP() << "no list buttons";
  // Enabled by hand so that every list can be opened, whatever stage the step is at.
  for (engine::MenuItemImage* button : scene->toolbar.listButtons) button->setEnabled(true);
  // No list is closed between rounds, so from the second kind on each one opens over the board
  // before it.
  for (const StepSceneDescription::ListKind& kind : row().listKinds) {
    openList(kind.tag);
    EXPECT_EQ(audio.playedFiles().back(), kind.voice);
    int boards = 0;
    // Counts the current board among the scene's children: 0 would mean the board is known but not
    // attached.
    for (engine::Node* child : scene->children()) boards += child == scene->board.itemBoard ? 1 : 0;
    ASSERT_EQ(boards, 1);
    engine::Sprite* board = scene->board.itemBoard;
    EXPECT_EQ(board->position(), engine::Vec2(580, 480));
    EXPECT_EQ(board->localZOrder(), 10);
    ASSERT_EQ(board->childrenCount(), 6u);
    for (int i = 0; i < 6; ++i) {
      // Each child of the board wraps one item, which carries the position as its tag.
      engine::Node* item = board->children()[i]->children().front();
      EXPECT_EQ(item->tag(), i);
      // Spaced 110 apart from the top edge: item 0 lies 110 below it and item 5 lies 660 below.
      EXPECT_EQ(item->positionY(), board->contentSize().height - 110.0f * (i + 1));
      char name[256];
      // File numbers start at 1, so item 0 gets the picture numbered 1.
      std::snprintf(name, sizeof name, kind.itemPattern, i + 1);
      EXPECT_EQ(scene->board.itemNames[i], name);
    }
  }
  // A step's own pieces may share the board's z; only one board is there.
  std::vector<engine::Node*> boards;
  for (engine::Node* child : scene->children()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    // Compared by picture, because an old board left behind would no longer be the one itemBoard
    // points to.
    if (sprite && shows(sprite, ItemBoard::kBoardImage)) boards.push_back(child);
  }
  EXPECT_EQ(boards.size(), 1u);
}

TEST_P(StepFrameTest, AToolLetGoOffTargetComesBackToItsSlotPulsingAndTheStageStays) {
  open();
  if (row().toolSlots.empty()) GTEST_SKIP() << "no tools in this step";
  ToolSlot& first = scene->toolSlots.front();
  // Taken before the drag, as the slot itself is what the tool must return to.
  const engine::Vec2 slot = first.homePosition();
  dragTool(0, GetParam().offTarget);
  EXPECT_FALSE(first.held);
  // Time for the tool to travel home before its position is compared.
  stepSeconds(0.5);
  EXPECT_EQ(first.sprite()->position(), slot);
  EXPECT_TRUE(first.mayBePicked);
  // The pulse that invites the player has to start again after the miss.
  EXPECT_GT(first.sprite()->numberOfRunningActions(), 0u);
  // A miss is not progress, so no later tool may have opened.
  for (size_t i = 1; i < scene->toolSlots.size(); ++i)
    EXPECT_FALSE(scene->toolSlots[i].mayBePicked) << "tool " << i;
  EXPECT_FALSE(scene->hintHand->isVisible());
  // And it can be picked again.
  dragTool(0, GetParam().offTarget, false);
  EXPECT_TRUE(first.held);
}

TEST_P(StepFrameTest, TheCompletionPaysTenCoinsOnceAtItsMomentAndTheNextButtonWiggles) {
  open();
  if (!row().paysCoins) GTEST_SKIP() << "no coins in this step";
  const int before = coinTotal();
  const engine::Vec2 next = scene->toolbar.nextButton->position();
  // Called directly, so the completion can be timed without playing the step's stages.
  scene->stepCompletion();
  // Stops one frame short of the moment of payment; the two frames after the checks then cross it.
  stepSeconds(coinsAt(row()) - kFrame);
  EXPECT_EQ(coinTotal(), before);
  EXPECT_EQ(scene->toolbar.nextButton->position(), next);
  stepFrames(2);
  EXPECT_EQ(coinTotal(), before + 10);
  EXPECT_EQ(audio.playCount(row().closingLine), 1);
  // Long enough for the popup to close again and for a second payment to show if there were one.
  stepSeconds(20);
  EXPECT_EQ(coinTotal(), before + 10);
  EXPECT_EQ(scene->coinsLayer->sceneCoins, 10);
  EXPECT_EQ(scene->completion.levelUpPopup->scale(), 0);
  EXPECT_GT(scene->toolbar.nextButton->numberOfRunningActions(), 0u);
  // The button is caught away from its resting place, so it really moves and does not just hold an
  // action.
  EXPECT_NE(scene->toolbar.nextButton->position(), next);
}

TEST_P(StepFrameTest, NextLeavesAtOnceFromTheFirstMomentAndEndsTheIdlePrompts) {
  open();
  tapButton(scene->toolbar.nextButton);
  expectLeftFor(row().nextScene);
  // Once another scene runs, this step's prompts can no longer be tested.
  if (runningSceneName() != GetParam().className) return;
  // Still here: the prompts go on.
  stepSeconds(5.1);
  EXPECT_EQ(audio.playCount(row().idlePromptA), 1);
  stepSeconds(10);
  EXPECT_EQ(audio.playCount(row().idlePromptB), 1);
}

TEST_P(StepFrameTest, HomeLeavesForTheStepMap) {
  open();
  // Waits past the first idle prompt, so leaving is tried on a step that has already been idle.
  stepSeconds(6);
  EXPECT_EQ(audio.playCount(row().idlePromptA), 1);
  tapButton(scene->toolbar.homeButton);
  expectLeftFor(GamePlaySceneSelection::kClassName);
}

TEST_P(StepFrameTest, TheCookWearsTheStoredCapAndApron) {
  // This skip needs only the table row, so it comes before the keys are written and the scene
  // opened.
  if (!GetParam().wearsStoredDress) GTEST_SKIP() << "chosen here";
  // Different numbers for cap and apron, so swapped keys would show the wrong pictures. They are
  // written before opening, when the cook is dressed.
  StoredKeys::kCap.write(3);
  StoredKeys::kUpper.write(4);
  open();
  // Known only from the opened scene's description, unlike the skip above.
  if (!row().dressesCook) GTEST_SKIP() << "the cook comes as he is";
  EXPECT_TRUE(shows(scene->cook.capSlot, "cleaning/caps/3.png"));
  EXPECT_TRUE(scene->cook.capSlot->isVisible());
  EXPECT_TRUE(shows(scene->cook.apronSlot, "cleaning/aprens/4.png"));
  EXPECT_TRUE(scene->cook.apronSlot->isVisible());
}

TEST_P(StepFrameTest, WithNoCapChosenTheCapSlotKeepsTheFiguresOwnPicture) {
  if (!GetParam().wearsStoredDress) GTEST_SKIP() << "chosen here";
  // Cap 0 stands for no choice, while the apron has one, so each must be handled without the
  // other.
  StoredKeys::kCap.write(0);
  StoredKeys::kUpper.write(2);
  open();
  if (!row().dressesCook) GTEST_SKIP() << "the cook comes as he is";
  ASSERT_NE(scene->cook.capSlot, nullptr);
  // Tries all six cap pictures, as the figure's own picture is not named here.
  for (int cap = 1; cap <= 6; ++cap)
    EXPECT_FALSE(shows(scene->cook.capSlot, "cleaning/caps/" + std::to_string(cap) + ".png"));
  EXPECT_TRUE(shows(scene->cook.apronSlot, "cleaning/aprens/2.png"));
}

// Names each run after its scene class, which GoogleTest accepts because the names are unique and
// plain identifiers.
INSTANTIATE_TEST_SUITE_P(Steps, StepFrameTest, ::testing::ValuesIn(kSteps),
                         [](const auto& step) { return std::string(step.param.className); });

}  // namespace
