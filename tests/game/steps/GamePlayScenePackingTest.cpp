/*
 * Plays the packing step: an open box is put on the table, the cake is called and tapped into it,
 * and then colour, card and ribbon are chosen from lists. The helpers follow that path and each
 * needs the one before it, with packTheCake running them together for tests that begin at the
 * lists. Many waits are written as a length plus one frame, which lets a test look just before and
 * just after a change. Counts of sounds and coins are compared with values saved beforehand,
 * because packing itself already plays some of them.
 */
#include "steps/GamePlayScenePacking.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Coins.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

using Part = PartyCake::Part;
using Packing = GamePlayScenePacking;

constexpr engine::Vec2 kOnTheTable{333.3f, 216};
constexpr int kBox = 0;

class GamePlayScenePackingTest : public StepSceneHarness {
 protected:
  Packing* open() {
    openStep(Packing::kClassName);
    packing = dynamic_cast<Packing*>(scene);
    EXPECT_NE(packing, nullptr);
    return packing;
  }
  // Takes any node, and answers false when it is null or not a sprite, since the cast then gives
  // null.
  static bool shows(engine::Node* node, const std::string& image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
  void tapOn(engine::Node* node) {
    // The centre is worked out at the moment of the tap, so a node that has moved is hit where it
    // is now.
    const engine::Vec2 point = centreOf(node);
    tap(point.x, point.y);
  }
  void putTheBoxOnTheTable() {
    dragTool(kBox, kOnTheTable);
    // The extra frame carries the clock past the half second at which the cake may be called.
    stepSeconds(0.5 + kFrame);
  }
  void callTheCake() {
    tapOn(packing->cakeCall().sprite());
    stepSeconds(1.0 + kFrame);
  }
  // The waits inside the first two helpers matter: the cake cannot be called before the box is
  // open, nor tapped before it has arrived. The last wait covers the lists growing to full size.
  void packTheCake() {
    putTheBoxOnTheTable();
    callTheCake();
    tapOn(packing->cake.body());
    stepSeconds(Packing::kListsAt + 1.0 + kFrame);
  }
  // Choices count from 1 like the picture names, while the board's items count from 0: choice 5
  // taps item 4 and shows 5.png.
  void choose(int kind, int choice) {
    openList(kind);
    chooseItem(choice - 1);
  }

  Packing* packing = nullptr;
};

TEST_F(GamePlayScenePackingTest, TheCakeComesAsTheDecorationStoredIt) {
  // Four different numbers are stored before the scene opens, so a part that read another part's
  // choice would show the wrong picture.
  PartyCake::store(Part::Stand, 3);
  PartyCake::store(Part::LowerCream, 4);
  PartyCake::store(Part::UpperCream, 5);
  PartyCake::store(Part::Candle, 6);
  open();
  const PartyCake& cake = packing->cake;
  EXPECT_TRUE(shows(cake.part(Part::Stand), "cakeDeco/stand/3.png"));
  EXPECT_TRUE(shows(cake.part(Part::LowerCream), PartyCake::pictureOf(Part::LowerCream, 4)));
  EXPECT_TRUE(shows(cake.part(Part::UpperCream), PartyCake::pictureOf(Part::UpperCream, 5)));
  EXPECT_TRUE(shows(cake.part(Part::Candle), "cakeDeco/candle/6.png"));
  EXPECT_EQ(cake.body()->position(), Packing::kCakeOffStage);
  EXPECT_EQ(cake.body()->scale(), Packing::kCakeScale);
}

TEST_F(GamePlayScenePackingTest, TheSceneStartsWithTheBoxHiddenAndTheListsShrunk) {
  open();
  // Nothing is stored in this test, and the starting pictures differ: the candle begins at 0 but
  // the stand at 1.
  EXPECT_TRUE(shows(packing->cake.part(Part::Candle), "cakeDeco/candle/0.png"));
  EXPECT_TRUE(shows(packing->cake.part(Part::Stand), "cakeDeco/stand/1.png"));
  for (engine::MenuItemImage* list : packing->toolbar.listButtons) EXPECT_EQ(list->scale(), 0);
  EXPECT_EQ(packing->boxBack->opacity(), 0);
  EXPECT_EQ(packing->boxFront->opacity(), 0);
  // Steps through the kinds by number, so colour, card and ribbon have to stay next to one another
  // in that order.
  for (int kind = Packing::kColourList; kind <= Packing::kRibbonList; ++kind) {
    EXPECT_EQ(packing->boxPart(kind)->opacity(), 0);
    EXPECT_TRUE(packing->preview(kind).isParked());
  }
  EXPECT_FALSE(packing->lowerShelf->isVisible());
  EXPECT_EQ(packing->hintHand->localZOrder(), 11);
  ASSERT_NE(packing->coinsLayer, nullptr);
  EXPECT_EQ(packing->coinsLayer->localZOrder(), 13);
  EXPECT_EQ(packing->completion.completionBook->localZOrder(), 13);
  EXPECT_TRUE(shows(engine::findNodeByNamePath(packing->completion.completionBook, {"bg"}),
                    "packing/board/bg.png"));
  // The lists cannot be opened before they have grown.
  tapOn(packing->toolbar.listButton(Packing::kRibbonList));
  // Leaves time for a board to appear, so its absence means that the tap was refused and not just
  // slow.
  stepSeconds(0.6);
  EXPECT_EQ(packing->board.itemBoard, nullptr);
}

TEST_F(GamePlayScenePackingTest, TheBoxLetGoShortComesBackSilentlyAndOnTheTableItOpens) {
  open();
  // Dropped short of the table. The pick is heard but no tick follows, and the box is back on its
  // shelf at once.
  dragTool(kBox, {200, 500});
  EXPECT_EQ(audio.playCount("sounds/sel_1.mp3"), 1);
  EXPECT_EQ(audio.playCount("sounds/tick-sound.mp3"), 0);
  EXPECT_EQ(packing->boxTool().sprite()->position(), engine::Vec2(68, 814));
  EXPECT_EQ(packing->boxTool().sprite()->localZOrder(), 0);
  EXPECT_FALSE(packing->hintHand->isVisible());

  const engine::Vec2 shelf = centreOf(packing->boxTool().sprite());
  down(shelf.x, shelf.y);
  // Reaching the table is enough to open the box. The sound and the opacities are checked before
  // the finger lifts.
  move(kOnTheTable.x, kOnTheTable.y);
  EXPECT_EQ(audio.playedFiles().back(), "sounds/packing/0.mp3");
  EXPECT_EQ(packing->boxBack->opacity(), 255);
  EXPECT_EQ(packing->boxFront->opacity(), 255);
  EXPECT_FALSE(packing->boxTool().sprite()->isVisible());
  up(kOnTheTable.x, kOnTheTable.y);
  // Stops one frame short of the half second and then steps that frame, which fixes the moment
  // when the cake call opens.
  stepSeconds(0.5 - kFrame);
  EXPECT_FALSE(packing->cakeCall().mayBePicked);
  stepFrames(1);
  EXPECT_TRUE(packing->cakeCall().mayBePicked);
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), 1);
  // The shelf picture returns, but it can no longer be picked.
  EXPECT_TRUE(packing->boxTool().sprite()->isVisible());
  EXPECT_FALSE(packing->boxTool().mayBePicked);
}

TEST_F(GamePlayScenePackingTest,
       TheCalledCakeMayBeTappedOnlyOnceItHasArrivedAndThenDropsIntoTheBox) {
  open();
  putTheBoxOnTheTable();
  tapOn(packing->cakeCall().sprite());
  // Halfway through the cake's one-second arrival. Neither of the next two taps may count, so the
  // pick sound stays at 2: one for the box and one for the first call.
  stepSeconds(0.5);
  tapOn(packing->cake.body());
  tapOn(packing->cakeCall().sprite());
  EXPECT_EQ(audio.playCount("sounds/sel_1.mp3"), 2);
  stepSeconds(0.5 + kFrame);
  EXPECT_EQ(packing->cake.body()->position(), Packing::kCakeWaiting);
  EXPECT_TRUE(packing->cakeMayBeTapped);

  tapOn(packing->cake.body());
  // Cleared by the tap itself, so the cake cannot be tapped again while it is dropping.
  EXPECT_FALSE(packing->cakeMayBeTapped);
  stepSeconds(2 + kFrame);
  EXPECT_EQ(packing->cake.body()->position(), Packing::kCakeInTheBox);
  EXPECT_EQ(packing->cake.body()->scale(), Packing::kCakeScale);
  // Times count from the tap on the cake. Two seconds have already passed, so they are taken off
  // to land 2.5 seconds after the flaps start.
  stepSeconds(Packing::kFlapsAt + 2.5 - 2);
  EXPECT_TRUE(shows(packing->boxFront, "packing/box parts/Anim/4.png"));
  // Takes off the time already run in the same way, ending one second after the lists begin to
  // appear.
  stepSeconds(Packing::kListsAt - Packing::kFlapsAt - 2.5 + 1);
  // Both shelf tools have slid out to the left by the time the lists are full size.
  EXPECT_EQ(packing->boxTool().sprite()->positionX(), -143.5f);
  EXPECT_EQ(packing->cakeCall().sprite()->positionX(), -143.5f);
  for (engine::MenuItemImage* list : packing->toolbar.listButtons) EXPECT_EQ(list->scale(), 1);
  EXPECT_TRUE(packing->lowerShelf->isVisible());
}

TEST_F(GamePlayScenePackingTest, EachChoiceDressesTheBoxAndOnlyTheFirstRibbonCompletes) {
  open();
  packTheCake();
  const int coins = coinTotal();
  // One choice from a list, with the voice it should trigger and the picture the box should then
  // wear.
  struct Case {
    int kind;
    int choice;
    const char* voice;
    const char* picture;
  };
  // Two ribbons come last, so the second one tests that the reward is not given again.
  const Case cases[] = {
      {Packing::kColourList, 3, "sounds/packing/5.mp3", "packing/colour box/3.png"},
      {Packing::kCardList, 4, "sounds/packing/6.mp3", "packing/card/4.png"},
      {Packing::kRibbonList, 5, "sounds/packing/6.mp3", "packing/ribon/5.png"},
      {Packing::kRibbonList, 2, "sounds/packing/6.mp3", "packing/ribon/2.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Saved for each case because three of the four rows share one voice file, so its total keeps
    // growing.
    const int voices = audio.playCount(c.voice);
    choose(c.kind, c.choice);
    EXPECT_EQ(audio.playCount(c.voice), voices + 1);
    // One frame is enough for the preview to leave its parked place. The picture is checked on the
    // box after the landing time.
    stepFrames(1);
    EXPECT_FALSE(packing->preview(c.kind).isParked());
    stepSeconds(ChoicePreview::kLandingSeconds);
    EXPECT_TRUE(shows(packing->boxPart(c.kind), c.picture));
    EXPECT_EQ(packing->boxPart(c.kind)->opacity(), 255);
    EXPECT_TRUE(packing->preview(c.kind).isParked());
    EXPECT_EQ(packing->firstRibbon, c.kind != Packing::kRibbonList);
    // For colour and card, the full completion time is waited out to show that no coins arrive. A
    // ribbon skips this, as the first one does pay.
    if (c.kind != Packing::kRibbonList) {
      stepSeconds(kCompletionSeconds);
      EXPECT_EQ(coinTotal(), coins);
    }
  }
  runCompletion();
  // Both ribbons have been chosen by now, yet the total is up by a single reward of ten.
  EXPECT_EQ(coinTotal(), coins + 10);
  EXPECT_EQ(audio.playCount("sounds/lastPopups/5.mp3"), 1);
}

TEST_F(GamePlayScenePackingTest, TheRewardCheersWithTheBookAndClosesWithTheChimeAlone) {
  open();
  packTheCake();
  // Packing the cake has already played sounds, so the two counts are saved here and later checked
  // as differences.
  const int popups = audio.playCount("sounds/apply-on-completion-popup.mp3");
  const int chimes = audio.playCount("sounds/completion.mp3");
  openList(Packing::kRibbonList);
  chooseItem(0);
  EXPECT_EQ(audio.playCount("sounds/apply-on-completion-popup.mp3"), popups + 1);
  // Just past 0.4 seconds the first cheer must have sounded, with the book's sound still playing.
  stepSeconds(0.4 + kFrame);
  EXPECT_EQ(audio.playCount("sounds/congratulation2.mp3"), 1);
  EXPECT_TRUE(audio.isPlaying("sounds/completionBook.mp3"));
  runCompletion();
  // The second cheer comes with the closing. The popup sound stays at its single play, while the
  // chime has been heard twice since the ribbon was chosen.
  EXPECT_EQ(audio.playCount("sounds/congratulation2.mp3"), 2);
  EXPECT_EQ(audio.playCount("sounds/apply-on-completion-popup.mp3"), popups + 1);
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), chimes + 2);
  EXPECT_EQ(audio.playCount("sounds/lastPopups/5.mp3"), 1);
}

}  // namespace
