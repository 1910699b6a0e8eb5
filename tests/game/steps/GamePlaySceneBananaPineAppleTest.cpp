/*
 * Plays the fruit step: board, banana, knife, bowl, then pineapple, knife and bowl again, and at
 * last four toppings dragged onto the cake. The knife and bowl slots serve both fruits, so their
 * permissions and positions have to be renewed for the second round. The helpers cutAndGather and
 * bothFruits carry out the stages with the waits their animations need, and moveTopping handles
 * the final drags. The tests check the order of sounds, the refusal of early input, the three cuts
 * per fruit and the return of a dropped topping.
 */
#include "steps/GamePlaySceneBananaPineApple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

constexpr engine::Vec2 kOnTheBoard{333, 216};
constexpr engine::Vec2 kOnTheCake{383, 270};
// Lies away from the bowl on purpose: a topping is picked by a touch at any point, not just on its
// own sprite.
constexpr engine::Vec2 kAnywhere{150, 600};
constexpr engine::Vec2 kShortOfTheBoard{200, 600};
// Slot indices in toolSlots. The knife and bowl each have one slot although they are used twice.
constexpr int kBoard = 0;
constexpr int kBanana = 1;
constexpr int kKnife = 2;
constexpr int kBowl = 3;
constexpr int kPineapple = 4;
constexpr double kFollowUp = 0.6;
constexpr double kCutSeconds = 1.4;

class GamePlaySceneBananaPineAppleTest : public StepSceneHarness {
 protected:
  GamePlaySceneBananaPineApple* open() {
    openStep(GamePlaySceneBananaPineApple::kClassName);
    step = dynamic_cast<GamePlaySceneBananaPineApple*>(scene);
    EXPECT_NE(step, nullptr);
    return step;
  }
  // Asks for the knife's centre at each call, since the knife moves between its slot and the
  // board.
  void tapKnife() {
    const engine::Vec2 point = centreOf(step->knifeTool().sprite());
    tap(point.x, point.y);
  }
  // Needs a fruit already on the board. Each cut is waited out before the next tap, as the knife
  // has to be back in place to be tapped.
  void cutAndGather() {
    finishStage(kKnife, kOnTheBoard, kFollowUp);
    for (int i = 0; i < 3; ++i) {
      tapKnife();
      stepSeconds(kCutSeconds);
    }
    finishStage(kBowl, kOnTheBoard, 2.4);
  }
  void bothFruits() {
    finishStage(kBoard, kOnTheBoard, kFollowUp);
    finishStage(kBanana, kOnTheBoard, 1.1);
    cutAndGather();
    finishStage(kPineapple, kOnTheBoard, kFollowUp);
    cutAndGather();
    // The last wait lets the cake arrive, without which the topping drags would have no target.
    stepSeconds(3.1);
  }
  // With lift false the finger stays down, so the caller has to send the up event itself.
  void moveTopping(engine::Vec2 to, bool lift = true) {
    drag(kAnywhere.x, kAnywhere.y, to.x, to.y, 0.3, lift);
    stepSeconds(kFollowUp);
  }
  // Checks for a subsequence: other sounds may come between the expected ones, but the order must
  // hold. With a, b expected, a, x, b advances next to 2 and passes, while b, a reaches just 1 and
  // fails.
  bool playedInOrder(const std::vector<std::string>& expected) const {
    size_t next = 0;
    for (const std::string& file : audio.playedFiles())
      if (next < expected.size() && file == expected[next]) ++next;
    return next == expected.size();
  }

  GamePlaySceneBananaPineApple* step = nullptr;
};

TEST_F(GamePlaySceneBananaPineAppleTest, BothFruitsAndFourToppingsLeadToOneCompletionAndTenCoins) {
  open();
  // Taken before play, so the reward is measured as a difference and does not depend on the
  // starting total.
  const int before = coinTotal();
  bothFruits();
  // One drag per bowl turn; the last of them sets off the completion.
  for (int i = 0; i < GamePlaySceneBananaPineApple::kBowlTurns; ++i) moveTopping(kOnTheCake);
  runCompletion();
  EXPECT_TRUE(playedInOrder({
      "sounds/bananaPineApple/speaking/start.mp3",
      "sounds/strawberry/speaking/tray.mp3",
      "sounds/strawberry/speaking/apply-banana.mp3",
      "sounds/bananaPineApple/speaking/cut-banana.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/bananaPineApple/speaking/pineapple-cutting.mp3",
      "sounds/bananaPineApple/speaking/apply-pineapple.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/bananaPineApple/speaking/apply-pineapple.mp3",
      "sounds/bananaPineApple/speaking/apply-banana.mp3",
      "sounds/congratulation2.mp3",
      "sounds/lastPopups/4.mp3",
      "sounds/completion.mp3",
  }));
  // The closing line comes without the popup sound.
  const std::vector<std::string> files = audio.playedFiles();
  const auto closing = std::find(files.begin(), files.end(), "sounds/lastPopups/4.mp3");
  // The search begins at the closing line, so the popup sound is ruled out after it and not
  // before.
  EXPECT_EQ(std::find(closing, files.end(), "sounds/apply-on-completion-popup.mp3"), files.end());
  EXPECT_EQ(audio.playCount("sounds/congratulation2.mp3"), 1);
  EXPECT_EQ(coinTotal(), before + 10);
  EXPECT_EQ(step->cake->position(), engine::Vec2(292, 280));
  for (engine::Sprite* topping : step->cakeToppings) EXPECT_EQ(topping->opacity(), 255);
  auto* book = dynamic_cast<engine::Sprite*>(step->completion.completionBook->childByName("bg"));
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(shows(book, "bananaPineApple/board/bg.png"));
}

TEST_F(GamePlaySceneBananaPineAppleTest,
       NothingOutOfItsTurnReactsAndTheBoardComesBackAsItsPicture) {
  open();
  // At the start the board alone may be picked, so the drags of the other four must not take hold.
  for (int tool : {kBanana, kKnife, kBowl, kPineapple}) {
    dragTool(tool, kOnTheBoard);
    EXPECT_FALSE(step->toolSlots[tool].held) << "tool " << tool;
  }
  tap(kAnywhere.x, kAnywhere.y);
  EXPECT_FALSE(step->bowlPieceHeld);
  // Released at x 200, short of the board position at x 333, the tool has to return to its slot
  // with its own button picture.
  dragTool(kBoard, kShortOfTheBoard);
  EXPECT_TRUE(shows(step->boardTool().sprite(), "bananaPineApple/buttons/0.png"));
  EXPECT_EQ(step->boardTool().sprite()->position(), engine::Vec2(70, 690));
  finishStage(kBoard, kOnTheBoard, kFollowUp);
  // After a successful placing the slot shows a different picture, while the separate cuttingBoard
  // sprite becomes visible in the scene.
  EXPECT_TRUE(shows(step->boardTool().sprite(), "mixing/buttons/0.png"));
  EXPECT_EQ(step->cuttingBoard->opacity(), 255);
  EXPECT_TRUE(step->bananaTool().mayBePicked);
}

TEST_F(GamePlaySceneBananaPineAppleTest, EachFruitTakesThreeCutsAndTheKnifeComesBackBetween) {
  open();
  finishStage(kBoard, kOnTheBoard, kFollowUp);
  finishStage(kBanana, kOnTheBoard, 1.1);
  finishStage(kKnife, kOnTheBoard, kFollowUp);
  // The resting place of the knife beside the fruit; it must return here after the first cut so
  // that it can be tapped again.
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(223.5f, 241));
  tapKnife();
  stepSeconds(kCutSeconds);
  EXPECT_TRUE(shows(step->fruits[0].whole, "bananaPineApple/banana/2.png"));
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(223.5f, 241));
  tapKnife();
  stepSeconds(kCutSeconds);
  tapKnife();
  stepSeconds(kCutSeconds);
  EXPECT_EQ(step->fruits[0].secondSlice->opacity(), 255);
  // After the third cut the knife goes back to its slot instead of to the board.
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(572, 678));
  // A fourth tap must do nothing, which the count of three knife sounds below confirms.
  tapKnife();
  stepSeconds(kCutSeconds);
  EXPECT_EQ(audio.playCount("sounds/bananaPineApple/knife-sound.mp3"), 3);
  finishStage(kBowl, kOnTheBoard, 2.4);
  // After the first fruit alone the cake is still out of view at x 892 and transparent; it comes
  // in once both are gathered.
  EXPECT_EQ(step->cake->position(), engine::Vec2(892, 280));
  EXPECT_EQ(step->cake->opacity(), 0);
  finishStage(kPineapple, kOnTheBoard, kFollowUp);
  finishStage(kKnife, kOnTheBoard, kFollowUp);
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(223.5f, 241));
  tapKnife();
  stepSeconds(kCutSeconds);
  // The first cut of the second round has to change fruit 1 and leave fruit 0 as it was, which
  // shows that the cutting follows the current fruit.
  EXPECT_TRUE(shows(step->fruits[1].whole, "bananaPineApple/pineapple/2.png"));
  EXPECT_TRUE(shows(step->fruits[0].whole, "bananaPineApple/banana/2.png"));
}

TEST_F(GamePlaySceneBananaPineAppleTest,
       AToppingLetGoShortGoesBackToTheBowlAndATouchAnywherePicksIt) {
  open();
  bothFruits();
  EXPECT_EQ(step->cake->position(), engine::Vec2(420, 280));
  engine::Sprite* strawberries = step->bowlPieces[0];
  // This release is short of the cake, so no topping may appear and the turn must not advance.
  moveTopping({200, 500});
  EXPECT_EQ(strawberries->position(), engine::Vec2(101, 106));
  // Actions running on the piece show that it is waiting for its turn again after the return.
  EXPECT_GT(strawberries->numberOfRunningActions(), 0u);
  EXPECT_EQ(step->cakeToppings[0]->opacity(), 0);
  // Held, it stays under the finger.
  drag(kAnywhere.x, kAnywhere.y, 200, 500, 0.3, false);
  // The centre is compared in scene coordinates, because the piece's own position is relative to
  // its parent.
  EXPECT_EQ(centreOf(strawberries), engine::Vec2(200, 500));
  up(200, 500);
  moveTopping(kOnTheCake);
  EXPECT_EQ(step->cakeToppings[0]->opacity(), 255);
  EXPECT_EQ(step->cakeToppings[1]->opacity(), 0);
  // Two drags fell short or were let go early and one succeeded, so the turn stands at 1.
  EXPECT_EQ(step->bowlTurn, 1);
}

}  // namespace
