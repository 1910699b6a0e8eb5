/*
 * Plays the cleaning step by touch: the pump fills the cap, the shower fades the dirt, the needle
 * sews the button, and then a cap and an apron are chosen from lists. The fixture's helpers do one
 * stage apiece and depend on the stages before them, so they must run in that order after the
 * scene is open. Later tests use them to reach their starting point quickly, while earlier ones
 * stop inside a stage to look at its halfway state. Results are read from sprites, slots, stored
 * choices, sounds and coins.
 */
#include "steps/GamePlaySceneClean.h"

#include <gtest/gtest.h>

#include "common/StoredKeys.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

constexpr engine::Vec2 kOnTheCap{450, 640};
constexpr engine::Vec2 kOnTheCook{330, 514};
constexpr engine::Vec2 kOnTheMark{333, 516};
// The place where the needle settles once dropped on the mark, which differs from the drop point.
// Taps go here, and positions are compared with it exactly.
constexpr engine::Vec2 kNeedle{420.7f, 552};
// These three numbers are indices into the scene's tool slots and are also what the drag helper
// takes.
constexpr int kPump = 0;
constexpr int kShower = 1;
constexpr int kNeedleTool = 2;

class GamePlaySceneCleanTest : public StepSceneHarness {
 protected:
  GamePlaySceneClean* open() {
    openStep(GamePlaySceneClean::kClassName);
    clean = dynamic_cast<GamePlaySceneClean*>(scene);
    EXPECT_NE(clean, nullptr);
    return clean;
  }
  // The 4.1 seconds cover the whole pump stage; the pump test reaches the same moment in two
  // parts, 3.5 and 0.6.
  void pumpTheCap() { finishStage(kPump, kOnTheCap, 4.1); }
  // Picks the shower and moves it over the cook that many times; lifts it unless told not to.
  void shower(int moves, bool lift = true) {
    // Read from the sprite on each call, because the pick must start wherever the shower is at
    // that time.
    const engine::Vec2 from = centreOf(clean->showerTool().sprite());
    down(from.x, from.y);
    // The x value switches between 330 and 331, so successive moves in this loop differ by one
    // point while staying over the cook.
    for (int i = 0; i < moves; ++i) move(kOnTheCook.x + static_cast<float>(i % 2), kOnTheCook.y);
    stepFrames(1);
    if (lift) up(kOnTheCook.x, kOnTheCook.y);
  }
  void tapNeedle() { tap(kNeedle.x, kNeedle.y); }
  // The first wait lets the needle's landing finish before it is tapped. Each tap then starts a
  // stitch, and the 2.3 seconds let it end, since a tap during a stitch is ignored.
  void sew() {
    dragTool(kNeedleTool, kOnTheMark);
    stepSeconds(0.6);
    tapNeedle();
    stepSeconds(2.3);
    tapNeedle();
    stepSeconds(2.3);
  }
  void readyForTheBoard() {
    pumpTheCap();
    // One move more than the 205 that leave the first spot at opacity 50; the 206th finishes the
    // shower stage and opens the needle.
    shower(206);
    sew();
  }
  int dirt(int spot) const { return clean->dirtSpots[spot]->opacity(); }

  GamePlaySceneClean* clean = nullptr;
};

TEST_F(GamePlaySceneCleanTest, EnteringForgetsTheCapAndApronAndTheCookWearsTheFlatCap) {
  // Both choices are written before the scene opens, so the zeros below can only come from
  // entering it.
  StoredKeys::kCap.write(3);
  StoredKeys::kUpper.write(4);
  open();
  EXPECT_EQ(storedCap(), 0);
  EXPECT_EQ(storedApron(), 0);
  EXPECT_TRUE(shows(clean->cook.capSlot, "cleaning/cap air filling animation/0.png"));
  EXPECT_EQ(clean->cook.apronSlot->texture(), nullptr);
  // A null spot ends the test here, as the following lines would read through it.
  for (engine::Node* spot : clean->dirtSpots) {
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->isVisible());
    EXPECT_EQ(spot->opacity(), 255);
  }
  EXPECT_FALSE(clean->capListButton->isEnabled());
  EXPECT_FALSE(clean->apronListButton->isEnabled());
  EXPECT_NE(clean->buddyEyeLens.lens(), nullptr);
}

TEST_F(GamePlaySceneCleanTest, OnlyThePulsingToolReacts) {
  open();
  for (int tool : {kShower, kNeedleTool}) {
    // The finger is still down when the held flag is read, because a tool let go would not be held
    // in any case.
    dragTool(tool, kOnTheCook, false);
    EXPECT_FALSE(clean->toolSlots[tool].held) << "tool " << tool;
    up(kOnTheCook.x, kOnTheCook.y);
  }
  EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), 0);
  EXPECT_EQ(clean->dirtSpots[0]->opacity(), 255);
}

TEST_F(GamePlaySceneCleanTest, APumpLetGoShortSpringsHomeAndThePumpOnTheCapFillsIt) {
  open();
  // This drop falls short of the cap, so the pump has to be home again and ready for another try
  // after 0.3 seconds.
  dragTool(kPump, {200, 300});
  EXPECT_EQ(audio.playCount("sounds/tick-sound.mp3"), 1);
  EXPECT_EQ(audio.playCount("sounds/packing/0.mp3"), 1);
  stepSeconds(0.3);
  EXPECT_EQ(clean->pumpTool().sprite()->position(), engine::Vec2(66, 710));
  EXPECT_TRUE(clean->pumpTool().mayBePicked);

  // The pump takes effect as soon as it reaches the cap. The checks up to the lift run with the
  // finger still down.
  dragTool(kPump, kOnTheCap, false);
  EXPECT_EQ(audio.playedFiles()[audio.playedFiles().size() - 1], "sounds/clean/gas-pump.mp3");
  EXPECT_TRUE(audio.isPlaying("sounds/clean/gas-pump.mp3"));
  EXPECT_TRUE(clean->pumpMachine->isVisible());
  EXPECT_FALSE(clean->pumpTool().sprite()->isVisible());
  EXPECT_FALSE(clean->capTarget->isVisible());
  up(kOnTheCap.x, kOnTheCap.y);
  // At 3.5 seconds the sound has ended and the cap is full, yet the shower stays closed. It opens
  // by 4.1 seconds, once the pump is home.
  stepSeconds(3.5);
  EXPECT_FALSE(audio.isPlaying("sounds/clean/gas-pump.mp3"));
  EXPECT_TRUE(shows(clean->cook.capSlot, "cleaning/cap air filling animation/4.png"));
  EXPECT_FALSE(clean->showerTool().mayBePicked);
  stepSeconds(0.6);
  EXPECT_EQ(clean->pumpTool().sprite()->position(), engine::Vec2(66, 710));
  EXPECT_EQ(clean->pumpTool().sprite()->localZOrder(), 4);
  EXPECT_FALSE(clean->pumpMachine->isVisible());
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), 1);
  EXPECT_TRUE(clean->showerTool().mayBePicked);
  EXPECT_FALSE(clean->pumpTool().mayBePicked);
}

TEST_F(GamePlaySceneCleanTest, TheShowerFadesTheDirtOver205MovesAndGoesOnWhereItStopped) {
  open();
  pumpTheCap();
  shower(100);
  // A move takes one off the first spot: 255 - 100 = 155. The fourth spot is already one lower, so
  // the spots do not hold equal values.
  EXPECT_EQ(dirt(0), 155);
  EXPECT_EQ(dirt(3), 154);
  EXPECT_EQ(audio.playCount("sounds/clean/shower.mp3"), 4);
  EXPECT_FALSE(clean->showerTool().held);
  EXPECT_EQ(clean->showerTool().sprite()->position(), engine::Vec2(66, 608));
  EXPECT_GT(clean->showerTool().sprite()->numberOfRunningActions(), 0u);
  EXPECT_TRUE(shows(clean->showerTool().sprite(), "cleaning/buttons/1.png"));

  // Continues from 155 and not from full: 155 - 105 = 50. The finger is kept down so that a single
  // further move can be tested alone.
  shower(105, false);
  EXPECT_EQ(dirt(0), 50);
  EXPECT_TRUE(shows(clean->showerTool().sprite(), "cleaning/shower--on.png"));
  EXPECT_TRUE(clean->showerSpray->isActive());
  EXPECT_FALSE(clean->needleTool().mayBePicked);
  // Move 206 ends the stage in the middle of a touch: the dirt is hidden and the shower goes home
  // without waiting for the finger to lift.
  move(kOnTheCook.x, kOnTheCook.y);
  EXPECT_TRUE(clean->needleTool().mayBePicked);
  EXPECT_FALSE(clean->dirtSpots[0]->isVisible());
  EXPECT_FALSE(clean->showerTool().held);
  EXPECT_EQ(clean->showerTool().sprite()->position(), engine::Vec2(66, 608));
  EXPECT_EQ(clean->showerTool().sprite()->numberOfRunningActions(), 0u);
  up(kOnTheCook.x, kOnTheCook.y);
}

TEST_F(GamePlaySceneCleanTest, NeedleOnTheMarkAndTwoStitchesSewTheButtonAndOpenTheCapList) {
  open();
  pumpTheCap();
  shower(206);
  dragTool(kNeedleTool, kOnTheMark);
  EXPECT_EQ(clean->needleTool().sprite()->position(), kNeedle);
  EXPECT_FALSE(clean->stitchTarget()->isVisible());
  // The landing shows the first thread piece while the third is still at scale 0, waiting for a
  // stitch.
  stepSeconds(0.6);
  EXPECT_EQ(clean->stitchPieces[0]->scale(), 1);
  EXPECT_EQ(clean->stitchPieces[2]->scale(), 0);
  tapNeedle();
  EXPECT_TRUE(audio.isPlaying("sounds/clean/needle-sound.mp3"));
  // Comes while the first stitch is running, so the count stays at 1 and no second stitch begins.
  tapNeedle();
  EXPECT_EQ(audio.playCount("sounds/clean/needle-sound.mp3"), 1);
  stepSeconds(2.3);
  EXPECT_EQ(clean->stitchPieces[3]->scale(), 1);
  EXPECT_EQ(clean->needleTool().sprite()->position(), kNeedle);
  tapNeedle();
  // Slightly longer than the 2.3 used elsewhere, as the needle must also be back home with its
  // button picture.
  stepSeconds(2.6);
  EXPECT_EQ(audio.playCount("sounds/clean/needle-sound.mp3"), 2);
  EXPECT_EQ(clean->stitchPieces[5]->scale(), 0);
  EXPECT_TRUE(shows(clean->needleTool().sprite(), "cleaning/buttons/2.png"));
  EXPECT_EQ(clean->needleTool().sprite()->position(), engine::Vec2(60, 476));
  EXPECT_TRUE(clean->capListButton->isEnabled());
  EXPECT_GT(clean->capListButton->numberOfRunningActions(), 0u);
  EXPECT_FALSE(clean->apronListButton->isEnabled());
  // Pump, shower and needle have been finished by now, giving three chimes in all.
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), 3);
}

TEST_F(GamePlaySceneCleanTest, TheLastCapAndApronAreWornAndStoredAndTheFirstApronCompletes) {
  open();
  readyForTheBoard();
  // Taken after the stages are done, so the difference measures just what choosing clothes pays.
  const int coins = coinTotal();
  openList(1);
  // Items count from 0 and stored choices from 1: item 2 is the third cap, and item 4 below is
  // stored as 5.
  chooseItem(2);
  EXPECT_EQ(scene->board.itemBoard, nullptr);
  EXPECT_TRUE(clean->apronListButton->isEnabled());
  // The cap list must stay usable after the aprons have opened, and the later choice replaces the
  // earlier one.
  openList(1);
  chooseItem(4);
  EXPECT_EQ(storedCap(), 5);
  EXPECT_TRUE(shows(clean->cook.capSlot, "cleaning/caps/5.png"));
  EXPECT_EQ(clean->dressBurst->position(), engine::Vec2(324, 824));

  openList(2);
  chooseItem(1);
  EXPECT_EQ(storedApron(), 2);
  EXPECT_TRUE(clean->cook.apronSlot->isVisible());
  EXPECT_TRUE(shows(clean->cook.apronSlot, "cleaning/aprens/2.png"));
  EXPECT_TRUE(clean->completionDone);
  runCompletion();
  EXPECT_EQ(coinTotal(), coins + 10);
  const int completions = audio.playCount("sounds/completion.mp3");
  // A later apron is still stored and chimes once more, but the coins and the book's sound show
  // that the reward is not repeated.
  openList(2);
  chooseItem(5);
  EXPECT_EQ(storedApron(), 6);
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), completions + 1);
  runCompletion();
  EXPECT_EQ(coinTotal(), coins + 10);
  EXPECT_EQ(audio.playCount("sounds/completionBook.mp3"), 1);
}

TEST_F(GamePlaySceneCleanTest, BothCharactersLookAtTheFinger) {
  open();
  EyeLens* eyes[] = {&clean->cook.eyeLens, &clean->buddyEyeLens};
  down(620, 940);
  // The lens must leave its rest position while the finger is down and return to exactly that
  // position when it lifts.
  for (EyeLens* lens : eyes) EXPECT_NE(lens->lens()->position(), lens->rest());
  up(620, 940);
  for (EyeLens* lens : eyes) EXPECT_EQ(lens->lens()->position(), lens->rest());
}

}  // namespace
