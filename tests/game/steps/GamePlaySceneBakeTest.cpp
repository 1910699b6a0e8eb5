/*
 * Plays the baking step from the empty bowl to the stickered cake. The order is fixed: bowl, pan,
 * mould, bowl again, oven, and then the colour and sticker lists. The helpers fillTheMould and
 * bakeIt bring the scene to a later stage by real drags and taps, with waits long enough for each
 * animation, so a test can start from there. Between stages the tests read the scene's permission
 * flags and sprites, and they also try inputs whose turn has not come.
 */
#include "steps/GamePlaySceneBake.h"

#include <gtest/gtest.h>

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

constexpr engine::Vec2 kOnTheHand{333, 216};
constexpr engine::Vec2 kOnThePan{284, 352};
constexpr engine::Vec2 kOnTheOvenButton{464, 624};
// Added to animation lengths so that checks fall just after the end and not on the boundary frame.
constexpr double kMargin = 0.1;
// Tool slot indices as finishStage takes them.
constexpr int kBowl = 0;
constexpr int kMould = 1;

class GamePlaySceneBakeTest : public StepSceneHarness {
 protected:
  GamePlaySceneBake* open() {
    openStep(GamePlaySceneBake::kClassName);
    bake = dynamic_cast<GamePlaySceneBake*>(scene);
    EXPECT_NE(bake, nullptr);
    return bake;
  }
  void tapAt(engine::Vec2 point) { tap(point.x, point.y); }
  void tapBowl() { tapAt(centreOf(bake->chocolateBowl)); }
  // Each wait covers the animation that unlocks the next input: the pan must have emptied before
  // the mould can be picked, and the mould must stand before the bowl can be tapped.
  void fillTheMould() {
    finishStage(kBowl, kOnTheHand, 2 + kMargin);
    tapAt(kOnThePan);
    stepSeconds(5.5 + kMargin);
    finishStage(kMould, kOnTheHand, 1.5 + kMargin);
    tapBowl();
    stepSeconds(8 + kMargin);
  }
  void bakeIt() {
    tapAt(kOnTheOvenButton);
    // The extra 1.5 s cover what follows the oven time, after which the lists can be opened.
    stepSeconds(GamePlaySceneBake::kOvenSeconds + 1.5);
  }

  GamePlaySceneBake* bake = nullptr;
};

TEST_F(GamePlaySceneBakeTest, ThePanPoursIntoTheBowlAndTheBowlIntoTheMould) {
  open();
  // This tap comes before the bowl is down and must be ignored; the pan is still at its place and
  // tappable after the bowl is set.
  tapAt(kOnThePan);
  finishStage(kBowl, kOnTheHand, 2 + kMargin);
  EXPECT_EQ(bake->chocolateBowl->opacity(), 255);
  EXPECT_EQ(bake->pan->position(), kOnThePan);
  EXPECT_TRUE(bake->panMayBeTapped);
  EXPECT_EQ(audio.playCount("sounds/bake/speaking/drop-liquid.mp3"), 0);
  tapAt(kOnThePan);
  stepSeconds(5.5 + kMargin);
  EXPECT_EQ(bake->panChocolate->scale(), 0);
  EXPECT_EQ(bake->bowlChocolate->parent(), bake->chocolateBowl);
  EXPECT_EQ(bake->pan->positionX(), 900);
  EXPECT_TRUE(bake->mouldTool().mayBePicked);
  // The bowl is not tapped before the mould stands.
  tapBowl();
  // A tap that had been accepted would have started an action on the bowl, so zero running actions
  // shows it was refused.
  EXPECT_EQ(bake->chocolateBowl->numberOfRunningActions(), 0u);
  finishStage(kMould, kOnTheHand, 1.5 + kMargin);
  EXPECT_EQ(bake->mouldFront->opacity(), 255);
  EXPECT_TRUE(bake->bowlMayBeTapped);
  tapBowl();
  stepSeconds(8 + kMargin);
  EXPECT_EQ(bake->cakeTin->scale(), 1);
  EXPECT_TRUE(shows(bake->cakeTin, "bake/bowl-cake.png"));
  EXPECT_TRUE(shows(bake->chocolateBowl, "bake/bowl drop past in  fram ani/6.png"));
  // A negative x means the cook has moved off to the left while the oven part runs.
  EXPECT_LT(bake->cook.cookFigure->positionX(), 0);
  EXPECT_TRUE(bake->ovenButtonMayBeTapped);
  EXPECT_EQ(audio.playCount("sounds/bake/speaking/put-in-oven.mp3"), 1);
}

TEST_F(GamePlaySceneBakeTest, TheListsAreShutUntilTheCakeIsBakedAndNothingReactsInTheOven) {
  open();
  fillTheMould();
  // The buttons exist from the start but are disabled and scaled to nothing, so both properties
  // are checked.
  for (engine::MenuItemImage* button : {bake->colourListButton, bake->stickerListButton}) {
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->scale(), 0);
  }
  tapAt(kOnTheOvenButton);
  stepSeconds(6);
  EXPECT_TRUE(audio.isPlaying("sounds/bake/oven-sound.mp3"));
  EXPECT_TRUE(bake->ovenDoorClosed->isVisible());
  tapAt(kOnTheOvenButton);
  tapAt(kOnThePan);
  tapBowl();
  for (const ToolSlot& tool : bake->toolSlots) EXPECT_FALSE(tool.mayBePicked);
  // Five matches the inputs that took effect: bowl, pan, mould, bowl tap and oven button. The
  // three taps made while baking must not add to it.
  EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), 5);
  // Brings the clock to 0.1 s before the oven time ends; the next wait of 1.7 s ends 1.6 s after
  // it, past the follow-up.
  stepSeconds(GamePlaySceneBake::kOvenSeconds - 6 - kMargin);
  EXPECT_FALSE(bake->colourListButton->isEnabled());
  stepSeconds(1.5 + 2 * kMargin);
  EXPECT_FALSE(audio.isPlaying("sounds/bake/oven-sound.mp3"));
  EXPECT_TRUE(shows(bake->cakeTin, "bake/after--bakingon table.png"));
  EXPECT_EQ(bake->cakeTin->position(), engine::Vec2(280, 210));
  EXPECT_EQ(bake->cook.cookFigure->position().x, 329.77f);
  for (const ToolSlot& tool : bake->toolSlots) EXPECT_FALSE(tool.sprite()->isVisible());
  for (engine::MenuItemImage* button : {bake->colourListButton, bake->stickerListButton}) {
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->scale(), 1);
  }
}

TEST_F(GamePlaySceneBakeTest, AColourChangesTheMouldAndOnlyTheFirstStickerCompletes) {
  open();
  const int coins = coinTotal();
  fillTheMould();
  bakeIt();
  openList(GamePlaySceneBake::kColourList);
  // Items count from 0 and pictures from 1, so item 2 gives f3.png.
  chooseItem(2);
  EXPECT_TRUE(shows(bake->mouldFront, "bake/baking bowl/f3.png"));
  EXPECT_EQ(bake->mouldFront->localZOrder(), 5);
  EXPECT_FALSE(bake->completionDone);
  openList(GamePlaySceneBake::kStickerList);
  chooseItem(4);
  EXPECT_TRUE(shows(bake->sticker, "bake/sticker/5.png"));
  EXPECT_EQ(bake->sticker->opacity(), 255);
  EXPECT_TRUE(bake->completionDone);
  // The book must lie above the sticker, or the sticker would cover the completion display.
  EXPECT_GT(bake->completion.completionBook->localZOrder(), bake->sticker->localZOrder());
  runCompletion();
  // A second sticker still changes the picture, but the coins and the closing line below must
  // remain those of the first.
  openList(GamePlaySceneBake::kStickerList);
  chooseItem(0);
  EXPECT_TRUE(shows(bake->sticker, "bake/sticker/1.png"));
  stepSeconds(10);
  EXPECT_EQ(coinTotal(), coins + 10);
  EXPECT_EQ(audio.playCount(GamePlaySceneBake::kDescription.closingLine), 1);
  EXPECT_TRUE(
      shows(dynamic_cast<engine::Sprite*>(bake->completion.completionBook->childByName("bg")),
            "bake/board/bg.png"));
}

}  // namespace
