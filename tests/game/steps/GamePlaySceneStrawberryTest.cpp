/*
 * Plays the strawberry step by drags and taps, from the empty table to the paid completion. The
 * stages depend on each other: board, three berries, knife, three cuts, cream, plate, blender, and
 * a tool answers only in its turn. The helpers putBerries, cutBerries and pourAndSlide each play
 * one stretch of that chain and must be called in that order. Each also waits long enough for the
 * next stage to open, so a test can stop at any stretch and look at the scene there.
 */
#include "steps/GamePlaySceneStrawberry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

constexpr engine::Vec2 kOnTheBoard{333, 216};
constexpr engine::Vec2 kOverTheCream{333, 330};
// A release point that meets no target, used to send a tool back.
constexpr engine::Vec2 kShortOfTheBoard{200, 600};
// These numbers index toolSlots and are what dragTool and finishStage take.
constexpr int kBoard = 0;
constexpr int kBerry = 1;
constexpr int kKnife = 2;
constexpr int kCream = 3;
constexpr int kBlender = 4;
constexpr double kFollowUp = 0.6;
// Wait after a knife tap that covers the whole cut, since a tap during a cut is lost.
constexpr double kCutSeconds = 1.4;

class GamePlaySceneStrawberryTest : public StepSceneHarness {
 protected:
  GamePlaySceneStrawberry* open() {
    openStep(GamePlaySceneStrawberry::kClassName);
    step = dynamic_cast<GamePlaySceneStrawberry*>(scene);
    EXPECT_NE(step, nullptr);
    return step;
  }
  void tapOn(engine::Node* node) {
    // The centre is read at each call, so the tap follows a knife or plate that has moved since
    // the last one.
    const engine::Vec2 point = centreOf(node);
    tap(point.x, point.y);
  }
  void tapKnife() { tapOn(step->knifeTool().sprite()); }
  void putBerries() {
    // The board has to lie on the table first, because the berries cannot be picked before it.
    finishStage(kBoard, kOnTheBoard, kFollowUp);
    for (int i = 0; i < GamePlaySceneStrawberry::kBerries; ++i)
      finishStage(kBerry, kOnTheBoard, kFollowUp);
  }
  void cutBerries() {
    // Dragging the knife to the board cuts nothing yet; each berry then needs its own tap.
    finishStage(kKnife, kOnTheBoard, kFollowUp);
    for (int i = 0; i < GamePlaySceneStrawberry::kBerries; ++i) {
      tapKnife();
      stepSeconds(kCutSeconds);
    }
  }
  void pourAndSlide() {
    // The plate ignores taps until the cream is poured, so this drag has to come first.
    finishStage(kCream, kOnTheBoard, kFollowUp);
    tapOn(step->cutPlate);
    stepSeconds(2.4);
  }
  // True when the files were played in this order, others between them allowed.
  bool playedInOrder(const std::vector<std::string>& expected) const {
    // Index of the file still waited for. One played file moves it by at most one, so a name
    // listed three times needs three plays.
    size_t next = 0;
    for (const std::string& file : audio.playedFiles())
      if (next < expected.size() && file == expected[next]) ++next;
    return next == expected.size();
  }

  GamePlaySceneStrawberry* step = nullptr;
};

TEST_F(GamePlaySceneStrawberryTest, TheStagesPlayInOrderToOneCompletionAndTenCoins) {
  open();
  const int before = coinTotal();
  putBerries();
  cutBerries();
  pourAndSlide();
  // The blender is dropped higher than the other tools, over the cream, and gets 6.1 s to do its
  // work before the completion is run.
  finishStage(kBlender, kOverTheCream, 6.1);
  runCompletion();
  EXPECT_TRUE(playedInOrder({
      "sounds/strawberry/speaking/start.mp3",
      "sounds/strawberry/speaking/tray.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/strawberry/speaking/cuting.mp3",
      "sounds/strawberry/knife-sound.mp3",
      "sounds/strawberry/knife-sound.mp3",
      "sounds/strawberry/knife-sound.mp3",
      "sounds/strawberry/applying-every-thing.mp3",
      "sounds/strawberry/applying-every-thing.mp3",
      "sounds/cakeMix/speaking/mix-carefully.mp3",
      "sounds/cakeMix/grander.mp3",
      "sounds/strawberry/at-last.mp3",
      "sounds/congratulation2.mp3",
      "sounds/lastPopups/4.mp3",
  }));
  // The order check lets extra plays through, so the exact counts are pinned here.
  EXPECT_EQ(audio.playCount("sounds/strawberry/knife-sound.mp3"), 3);
  EXPECT_EQ(audio.playCount("sounds/congratulation2.mp3"), 1);
  // Measured against the total before the stages, so coins already owned do not matter.
  EXPECT_EQ(coinTotal(), before + 10);
  EXPECT_TRUE(shows(step->blenderTool().sprite(), "cakeMix/buttons/5.png"));
  EXPECT_EQ(step->blenderTool().sprite()->position(), engine::Vec2(572, 536));
  EXPECT_FALSE(step->cutPlate->isVisible());
  EXPECT_EQ(step->cream->opacity(), 255);
  auto* book = dynamic_cast<engine::Sprite*>(step->completion.completionBook->childByName("bg"));
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(shows(book, "strawberry/board/bg.png"));
}

TEST_F(GamePlaySceneStrawberryTest, AToolPickedOutOfItsTurnDoesNothing) {
  open();
  // All tools but the board, which is still in the toolbar, so none of these has its turn yet.
  for (int tool : {kBerry, kKnife, kCream, kBlender}) {
    dragTool(tool, kOnTheBoard);
    EXPECT_FALSE(step->toolSlots[tool].held) << "tool " << tool;
  }
  tapOn(step->cutPlate);
  // Longer than the 2.4 s a slide is given elsewhere, so a slide started by mistake would show.
  stepSeconds(3);
  EXPECT_EQ(step->cuttingBoard->opacity(), 0);
  EXPECT_EQ(step->pendingBerry, 0);
  EXPECT_EQ(audio.playCount("sounds/strawberry/applying-every-thing.mp3"), 0);
}

TEST_F(GamePlaySceneStrawberryTest, TheBoardAndAStrawberryLetGoComeBackAsTheToolbarPictures) {
  open();
  dragTool(kBoard, kShortOfTheBoard);
  EXPECT_TRUE(shows(step->boardTool().sprite(), "mixing/buttons/0.png"));
  EXPECT_EQ(step->boardTool().sprite()->position(), engine::Vec2(70, 708));
  EXPECT_EQ(step->boardTool().sprite()->localZOrder(), 0);
  finishStage(kBoard, kOnTheBoard, kFollowUp);
  // One point higher than after the missed drop above; both resting places are checked exactly.
  EXPECT_EQ(step->boardTool().sprite()->position(), engine::Vec2(70, 709));
  EXPECT_EQ(step->cuttingBoard->opacity(), 255);

  // The last argument keeps the finger down, so the picture of the held berry can be seen before
  // the release.
  dragTool(kBerry, kShortOfTheBoard, false);
  EXPECT_TRUE(shows(step->berryTool().sprite(), "strawberry/strawberry-bowl-on-table-1.png"));
  up(kShortOfTheBoard.x, kShortOfTheBoard.y);
  EXPECT_TRUE(shows(step->berryTool().sprite(), "strawberry/buttons/1.png"));
  // A missed drop does not use up the berry: the same one is offered again.
  EXPECT_EQ(step->pendingBerry, 0);
  finishStage(kBerry, kOnTheBoard, kFollowUp);
  dragTool(kBerry, kShortOfTheBoard, false);
  // With one berry on the board the held picture moves on from 1 to 2.
  EXPECT_TRUE(shows(step->berryTool().sprite(), "strawberry/strawberry-bowl-on-table-2.png"));
}

TEST_F(GamePlaySceneStrawberryTest, ThreeKnifeTapsCutOnlyOnceTheKnifeIsStillAndAFourthDoesNothing) {
  open();
  putBerries();
  // The third berry closes its tool, so a fourth cannot be picked.
  EXPECT_FALSE(step->berryTool().mayBePicked);
  finishStage(kKnife, kOnTheBoard, kFollowUp);
  EXPECT_TRUE(shows(step->knifeTool().sprite(), "mixing/knife.png"));
  tapKnife();
  stepSeconds(0.5);
  tapKnife();  // still rocking from the first cut
  stepSeconds(kCutSeconds);
  // Two taps were made 0.5 s apart, but only the first counted.
  EXPECT_EQ(step->knife.cutsMade(), 1);
  // Each cut swaps one berry for its pieces: berry 0 is gone, pieces[1] shows, and berry 1 is
  // still whole.
  EXPECT_EQ(step->berriesOnBoard[0]->opacity(), 0);
  EXPECT_EQ(step->pieces[1]->opacity(), 255);
  EXPECT_EQ(step->berriesOnBoard[1]->opacity(), 255);
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(280, 193.33f));
  tapKnife();
  stepSeconds(kCutSeconds);
  tapKnife();
  stepSeconds(kCutSeconds);
  EXPECT_EQ(step->knife.cutsMade(), 3);
  // After the last cut the knife goes back to the toolbar by itself, with its toolbar picture.
  EXPECT_TRUE(shows(step->knifeTool().sprite(), "mixing/buttons/2.png"));
  EXPECT_EQ(step->knifeTool().sprite()->position(), engine::Vec2(69, 389));
  tapKnife();
  stepSeconds(kCutSeconds);
  // Three sounds for five taps: the one during the first cut and the one after the third cut made
  // none.
  EXPECT_EQ(audio.playCount("sounds/strawberry/knife-sound.mp3"), 3);
  EXPECT_EQ(step->cutPlate->position(), engine::Vec2(56, 214));
  // It is the last cut, not a further tap, that opens the cream stage.
  EXPECT_TRUE(step->creamTool().mayBePicked);
}

TEST_F(GamePlaySceneStrawberryTest, TheCutStrawberriesSlideInOnlyOnceTheCreamIsPoured) {
  open();
  putBerries();
  cutBerries();
  // The berries are cut but the cream is not poured, so the plate must stay at (56, 214) and the
  // blender stay locked.
  tapOn(step->cutPlate);
  stepSeconds(2.4);
  EXPECT_EQ(step->cutPlate->position(), engine::Vec2(56, 214));
  EXPECT_FALSE(step->blenderTool().mayBePicked);
  // The same tap on the plate works once the cream is there, so the early one did no lasting harm.
  pourAndSlide();
  EXPECT_EQ(step->cream->opacity(), 255);
  EXPECT_EQ(step->cutPlate->position(), engine::Vec2(316, 218));
  EXPECT_EQ(step->fruitBowl->positionX(), -316);
  EXPECT_TRUE(step->blenderTool().mayBePicked);
}

}  // namespace
