/*
 * Plays the chocolate melting step: a bar is laid on a board and cut, the stove is lit, and water,
 * chocolate and a spoon finish the melt. Some stages are drags that the harness waits out, others
 * are taps on the knife, the knob or the side bowl, and the two kinds alternate. The fixture's
 * three stage helpers therefore build on one another and must be called in the order cut, light,
 * melt. The tests also tap too early on purpose, and judge the outcome by sprites, slots, sounds
 * and coins.
 */
#include "steps/GamePlaySceneMixing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

using Tool = GamePlaySceneMixing::Tool;

constexpr engine::Vec2 kOnTheHand{333, 216};
// Higher than the other drop point, and used for the jug and the spoon, which are dropped when the
// pan already stands on the stove.
constexpr engine::Vec2 kOnTheRaisedHand{333, 330};
constexpr engine::Vec2 kOnTheKnife{370, 230};
constexpr engine::Vec2 kOnTheKnob{318, 140};
// Lies on the cut chocolate, which rests at (89.3, 198) after the board has left.
constexpr engine::Vec2 kInTheSideBowl{89, 198};
constexpr double kMargin = 0.1;

class GamePlaySceneMixingTest : public StepSceneHarness {
 protected:
  GamePlaySceneMixing* open() {
    openStep(GamePlaySceneMixing::kClassName);
    mixing = dynamic_cast<GamePlaySceneMixing*>(scene);
    EXPECT_NE(mixing, nullptr);
    return mixing;
  }
  void tapAt(engine::Vec2 point) { tap(point.x, point.y); }
  // The knife is dropped once and then tapped for each cut. The wait after a tap lets that cut end
  // before the next one is asked for.
  void cutTheBar() {
    finishStage(GamePlaySceneMixing::kTray, kOnTheHand, 0.5 + kMargin);
    finishStage(GamePlaySceneMixing::kChocolate, kOnTheHand, 0.5 + kMargin);
    finishStage(GamePlaySceneMixing::kKnife, kOnTheHand, 0.5 + kMargin);
    for (int cut = 0; cut < KnifeCut::kCuts; ++cut) {
      tapAt(kOnTheKnife);
      stepSeconds(KnifeCut::kCutSeconds + kMargin);
    }
  }
  void lightTheStove() {
    finishStage(GamePlaySceneMixing::kStove, kOnTheHand, 0.5 + kMargin);
    tapAt(kOnTheKnob);
    // Turning the knob brings the pan in; the 1.25 seconds last until it stands and the jug may be
    // picked.
    stepSeconds(1.25 + kMargin);
  }
  // Water goes in first, because the chocolate ignores taps until then, and the spoon opens only
  // after the chocolate has been added.
  void melt() {
    finishStage(GamePlaySceneMixing::kJug, kOnTheRaisedHand, 5.5 + kMargin);
    tapAt(kInTheSideBowl);
    stepSeconds(1 + kMargin);
    finishStage(GamePlaySceneMixing::kSpoon, kOnTheRaisedHand, 5 + kMargin);
  }
  // Gives the number of played files when the sound was not heard, so a caller has to compare with
  // that size before using the result as an index.
  size_t firstPlay(const std::string& sound) const {
    const std::vector<std::string>& played = audio.playedFiles();
    return static_cast<size_t>(std::find(played.begin(), played.end(), sound) - played.begin());
  }

  GamePlaySceneMixing* mixing = nullptr;
};

TEST_F(GamePlaySceneMixingTest, TheBarIsCutInThreeAndTheBoardLeavesWithTheChocolateInTheBowl) {
  open();
  EXPECT_EQ(mixing->completion.levelUpPopup->localZOrder(), 13);
  EXPECT_EQ(mixing->completion.completionBook->localZOrder(), 13);
  EXPECT_TRUE(
      shows(dynamic_cast<engine::Sprite*>(mixing->completion.completionBook->childByName("bg1_1")),
            "mixing/board/bg.png"));
  finishStage(GamePlaySceneMixing::kTray, kOnTheHand, 0.5 + kMargin);
  EXPECT_EQ(mixing->cuttingBoard->opacity(), 255);
  finishStage(GamePlaySceneMixing::kChocolate, kOnTheHand, 0.5 + kMargin);
  EXPECT_EQ(mixing->boardChocolate->opacity(), 255);
  finishStage(GamePlaySceneMixing::kKnife, kOnTheHand, 0.5 + kMargin);
  engine::Sprite* knife = mixing->tool(GamePlaySceneMixing::kKnife).sprite();
  EXPECT_TRUE(shows(knife, "mixing/knife.png"));
  EXPECT_EQ(knife->position(), engine::Vec2(258, 264));
  // Cuts are numbered from 1, so this means the first one is waiting for its tap.
  EXPECT_EQ(mixing->knife.cutReady(), 1);
  for (int cut = 1; cut <= KnifeCut::kCuts; ++cut) {
    tapAt(kOnTheKnife);
    stepSeconds(KnifeCut::kCutSeconds + kMargin);
    // Cuts count from 1 and pieces from 0. Cuts 1 and 2 leave their piece visible, while the third
    // piece is at opacity 0 after the last cut.
    EXPECT_EQ(mixing->chocolatePieces[cut - 1]->opacity(), cut < 3 ? 255 : 0) << "cut " << cut;
  }
  EXPECT_EQ(audio.playCount("sounds/mix/knife-sound.mp3"), 3);
  EXPECT_FALSE(audio.isPlaying("sounds/mix/knife-sound.mp3"));
  // Gives the board time to slide away to x 800, after which the chocolate lies in the side bowl
  // and the stove's turn begins.
  stepSeconds(0.5);
  EXPECT_EQ(mixing->cuttingBoard->positionX(), 800);
  EXPECT_EQ(mixing->cutChocolate->opacity(), 255);
  EXPECT_EQ(mixing->cutChocolate->position(), engine::Vec2(89.3f, 198));
  EXPECT_EQ(mixing->tool(GamePlaySceneMixing::kKnife).sprite()->position(), engine::Vec2(69, 389));
  EXPECT_TRUE(mixing->tool(GamePlaySceneMixing::kStove).mayBePicked);
}

TEST_F(GamePlaySceneMixingTest, ThePanComesOnlyOnceTheKnobIsTurnedAndTheWaterOnlyOnceItStands) {
  open();
  // Tried both before and after the cutting. The flame is created by turning the knob, so a null
  // flame proves that neither tap counted.
  tapAt(kOnTheKnob);
  cutTheBar();
  tapAt(kOnTheKnob);
  EXPECT_EQ(mixing->flame, nullptr);
  finishStage(GamePlaySceneMixing::kStove, kOnTheHand, 0.5 + kMargin);
  EXPECT_EQ(mixing->stove->opacity(), 255);
  EXPECT_TRUE(mixing->knobMayBeTurned);
  // The pan is still waiting to the right here; it moves to x 340 after the knob is turned.
  EXPECT_EQ(mixing->pan->position(), engine::Vec2(820, 310));
  tapAt(kOnTheKnob);
  ASSERT_NE(mixing->flame, nullptr);
  EXPECT_TRUE(audio.isPlaying("sounds/mix/stove.mp3"));
  // One second in, the jug must still be closed. At 1.35 seconds the pan has arrived and the jug
  // is open.
  stepSeconds(1);
  EXPECT_FALSE(mixing->tool(GamePlaySceneMixing::kJug).mayBePicked);
  stepSeconds(0.25 + kMargin);
  EXPECT_EQ(mixing->pan->position(), engine::Vec2(340, 310));
  EXPECT_TRUE(mixing->tool(GamePlaySceneMixing::kJug).mayBePicked);
}

TEST_F(GamePlaySceneMixingTest, WaterChocolateAndSpoonMeltItAndTheRewardEndsOnOneMoreChime) {
  open();
  const int coins = coinTotal();
  cutTheBar();
  lightTheStove();
  // The cut chocolate waits for the water.
  tapAt(kInTheSideBowl);
  // The spoken line would tell of an accepted tap, so a count of zero shows that the tap without
  // water was ignored.
  EXPECT_EQ(audio.playCount("sounds/mix/speaking/add-chocolate-on-stove.mp3"), 0);
  finishStage(GamePlaySceneMixing::kJug, kOnTheRaisedHand, 5.5 + kMargin);
  EXPECT_EQ(mixing->panWater->scale(), 0.75f);
  EXPECT_TRUE(mixing->cutChocolateMayBeTapped);
  EXPECT_FALSE(mixing->tool(GamePlaySceneMixing::kSpoon).mayBePicked);
  tapAt(kInTheSideBowl);
  stepSeconds(1 + kMargin);
  EXPECT_EQ(mixing->cutChocolate->position(), engine::Vec2(310, 292));
  finishStage(GamePlaySceneMixing::kSpoon, kOnTheRaisedHand, 5 + kMargin);
  EXPECT_EQ(mixing->meltedChocolate->opacity(), 255);
  EXPECT_EQ(mixing->panWater->scale(), 0);
  EXPECT_FALSE(mixing->flame->isActive());
  EXPECT_EQ(mixing->tool(GamePlaySceneMixing::kSpoon).sprite()->position(), engine::Vec2(578, 412));
  const size_t stirred = firstPlay("sounds/mix/string.mp3");
  EXPECT_LT(firstPlay("sounds/mix/water-drop.mp3"), stirred);
  // Shows that the stirring sound was really played. As the water came at a smaller index, it was
  // played too.
  EXPECT_LT(stirred, audio.playedFiles().size());
  runCompletion();
  // Runs on past the completion so that late sounds are included in the counts.
  stepSeconds(5);
  EXPECT_EQ(coinTotal(), coins + 10);
  const std::vector<std::string>& played = audio.playedFiles();
  const size_t closing = firstPlay(GamePlaySceneMixing::kDescription.closingLine);
  // Stops the test if the closing line was not played, since the range counted next starts at its
  // index.
  ASSERT_LT(closing, played.size());
  // Counts chimes from the closing line to the end of the list, which leaves out those that the
  // earlier stages played.
  EXPECT_EQ(std::count(played.begin() + static_cast<long>(closing), played.end(),
                       std::string("sounds/completion.mp3")),
            2);
  EXPECT_EQ(audio.playCount(GamePlaySceneMixing::kDescription.closingLine), 1);
}

TEST_F(GamePlaySceneMixingTest, AToolOutOfTurnIsNotPicked) {
  open();
  // The tray is missing from this list because it is the first tool in turn and would rightly be
  // picked.
  for (Tool early :
       {GamePlaySceneMixing::kChocolate, GamePlaySceneMixing::kKnife, GamePlaySceneMixing::kStove,
        GamePlaySceneMixing::kJug, GamePlaySceneMixing::kSpoon}) {
    // The finger is left down so that the held flag is read during the touch, and is lifted two
    // lines later.
    dragTool(early, kOnTheHand, false);
    EXPECT_FALSE(mixing->toolSlots[early].held) << "tool " << early;
    up(kOnTheHand.x, kOnTheHand.y);
  }
  EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), 0);
  EXPECT_EQ(mixing->cuttingBoard->opacity(), 0);
  EXPECT_EQ(mixing->boardChocolate->opacity(), 0);
}

}  // namespace
