/*
 * Plays the party step: side orders are dragged to the table one after another, the cake box is
 * opened by a tap, the guest eats in stages, and the next button leads on. Serving the box must
 * come first and opening it second, because the remaining orders stay closed until then. The
 * fixture holds no scene pointer of its own; each test passes the one returned by open to the
 * helpers. The last two tests differ in whether pixels are rendered, which decides if a photo can
 * be taken.
 */
#include "steps/GamePlaySceneEat.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "scenes/GamePlaySceneSnapShot.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

// Where the eat button stands after the last order. It starts 300 points further right, at x 856.
constexpr engine::Vec2 kEatButtonIn{556, 854};
// An upper limit for one serving and not an exact length, so that any slot can be waited for in
// the same way.
constexpr double kLongestServing = 2.2;
constexpr double kLongestBite = 2.0;

class GamePlaySceneEatTest : public StepSceneHarness {
 protected:
  // Launches the scene directly so that a test can choose the pixel mode. One frame is run before
  // the layer is fetched, and the result is null if the scene is of another type.
  GamePlaySceneEat* open(Pixels pixels = Pixels::None) {
    launch(GamePlaySceneEat::kClassName, pixels);
    stepFrames(1);
    scene = layerAs<StepScene>();
    return dynamic_cast<GamePlaySceneEat*>(scene);
  }
  static bool shows(engine::Sprite* sprite, const std::string& image) {
    // Compares with the texture the cache gives for the path, so a different picture of the same
    // look would not match.
    return sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
  void serve(GamePlaySceneEat* eat, int slot) {
    // The drop point is the hint hand's centre, worked out before the drag begins. The hand
    // therefore has to be at the right place when this is called.
    dragTool(slot, centreOf(eat->hintHand));
    stepSeconds(kLongestServing);
  }
  void tapAt(engine::Vec2 point) { tap(point.x, point.y); }
  // Every side order on the table, the box opened on the way.
  void serveAll(GamePlaySceneEat* eat) {
    serve(eat, 0);
    tapAt(centreOf(eat->boxLid));
    stepSeconds(GamePlaySceneEat::kBoxOpenSeconds + 0.5);
    // Slot 0 is the box served above, so the loop begins at 1.
    for (int slot = 1; slot < GamePlaySceneEat::kSideOrders; ++slot) serve(eat, slot);
  }
};

TEST_F(GamePlaySceneEatTest, TheRoomShowsAsStoredWithTheBoxAndFirstOrdersReady) {
  // Must be written before the scene opens. The table, balloons and flag have nothing written here
  // and are expected to show their first picture.
  StoredKeys::kBg.write(2);
  GamePlaySceneEat* eat = open();
  ASSERT_NE(eat, nullptr);
  EXPECT_TRUE(shows(eat->room.roomWall, "roomDeco/bg/2.png"));
  EXPECT_TRUE(shows(eat->room.roomTable, "roomDeco/table-1.png"));
  EXPECT_TRUE(shows(eat->room.roomBalloons, "roomDeco/ballons/1.png"));
  EXPECT_TRUE(shows(eat->room.roomFlag, "roomDeco/flag/1.png"));
  EXPECT_FALSE(eat->cake.body()->isVisible());
  EXPECT_EQ(eat->boxLid->opacity(), 0);
  EXPECT_EQ(eat->eatButton->position(), engine::Vec2(856, 854));
  EXPECT_EQ(eat->coinsLayer, nullptr);
  // The first two orders are visible, but just the first may be picked: being in view does not
  // mean it is that order's turn.
  for (int slot = 0; slot < GamePlaySceneEat::kSideOrders; ++slot) {
    EXPECT_EQ(eat->toolSlots[slot].sprite()->isVisible(), slot < 2) << "slot " << slot;
    EXPECT_EQ(eat->toolSlots[slot].mayBePicked, slot == 0) << "slot " << slot;
  }
}

TEST_F(GamePlaySceneEatTest, TheBoxLetGoOffTheTableComesBackAsThePackedBox) {
  GamePlaySceneEat* eat = open();
  // The drop point is off the table, so the box counts as not served: it regains its packed
  // picture, pulses and may be tried again.
  dragTool(0, {500, 600});
  ToolSlot& box = eat->toolSlots[0];
  EXPECT_FALSE(box.held);
  EXPECT_EQ(box.sprite()->position(), engine::Vec2(58, 766));
  EXPECT_TRUE(shows(box.sprite(), "packing/buttons/0.png"));
  EXPECT_TRUE(box.mayBePicked);
  EXPECT_GT(box.sprite()->numberOfRunningActions(), 0u);
  EXPECT_EQ(eat->boxLid->opacity(), 0);
}

TEST_F(GamePlaySceneEatTest, TheOrdersComeInTurnTheBoxOpensOnTheCakeAndTheGuestEatsFiveTimes) {
  GamePlaySceneEat* eat = open();
  serve(eat, 0);
  EXPECT_EQ(eat->boxLid->opacity(), 255);
  EXPECT_TRUE(eat->boxTappable);
  // The next order waits for the box to be opened.
  EXPECT_FALSE(eat->toolSlots[1].mayBePicked);
  tapAt(centreOf(eat->boxLid));
  // Stops 0.1 seconds before the opening ends and then goes 0.1 past it, so the cake's appearance
  // is pinned to that narrow window.
  stepSeconds(GamePlaySceneEat::kBoxOpenSeconds - 0.1);
  EXPECT_FALSE(eat->cake.body()->isVisible());
  stepSeconds(0.2);
  EXPECT_TRUE(eat->cake.body()->isVisible());
  EXPECT_FALSE(eat->boxLid->isVisible());
  EXPECT_TRUE(eat->toolSlots[1].mayBePicked);
  for (int slot = 1; slot < GamePlaySceneEat::kSideOrders; ++slot) {
    serve(eat, slot);
    // Dishes lag the slots by one because the box in slot 0 has no dish: slot 1 fills dish 0.
    EXPECT_EQ(eat->sideDishes[slot - 1]->opacity(), 255) << "slot " << slot;
    // The last slot has no successor, and reading one would run past the orders.
    if (slot + 1 < GamePlaySceneEat::kSideOrders) {
      EXPECT_TRUE(eat->toolSlots[slot + 1].mayBePicked) << "slot " << slot;
    }
  }
  EXPECT_EQ(eat->eatButton->position(), kEatButtonIn);
  EXPECT_EQ(eat->eatStage, 1);
  for (int stage = 1; stage <= GamePlaySceneEat::kEatStages; ++stage) {
    tapAt(kEatButtonIn);
    // A tap while the guest eats does nothing.
    stepSeconds(0.2);
    // Counted after the accepted tap has sounded, so a change could come only from the second tap.
    const int taps = audio.playCount("sounds/sel_2.mp3");
    tapAt(kEatButtonIn);
    EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), taps) << "stage " << stage;
    stepSeconds(kLongestBite);
  }
  EXPECT_EQ(audio.playCount("sounds/eat/side-orders/at-last.mp3"), 1);
  EXPECT_EQ(audio.playCount("sounds/lastPopups/9.mp3"), 1);
  // The stage falls back to 0 after the last bite, and the pulsing next button shows where to go
  // on.
  EXPECT_EQ(eat->eatStage, 0);
  EXPECT_GT(eat->toolbar.nextButton->numberOfRunningActions(), 0u);
}

TEST_F(GamePlaySceneEatTest, NextTakesThePhotoWithoutTheToolbarAndOpensThePhotoScene) {
  // The photo is read back as an image at the end, so this test asks for offscreen rendering,
  // unlike the others here.
  GamePlaySceneEat* eat = open(Pixels::Offscreen);
  ASSERT_NE(eat, nullptr);
  serveAll(eat);
  tapAt(centreOf(eat->toolbar.nextButton));
  EXPECT_FALSE(eat->toolbar.toolbarMenu->isVisible());
  EXPECT_TRUE(eat->photoFrame->isVisible());
  EXPECT_EQ(audio.playCount("sounds/camera.mp3"), 1);
  // The scene change is not complete on the tap itself; two frames are run before the running
  // scene is asked for.
  stepFrames(2);
  EXPECT_EQ(runningSceneName(), GamePlaySceneSnapShot::kClassName);
  engine::Image photo;
  // Decoding proves that a real picture was written to the test's folder. It has to succeed before
  // the width and height mean anything.
  ASSERT_TRUE(engine::decodeImageFile(folder.path() + GamePlaySceneSnapShot::kPhotoFile, photo));
  EXPECT_EQ(photo.width, 640);
  EXPECT_EQ(photo.height, 960);
}

TEST_F(GamePlaySceneEatTest, NextBeforeTheEndWithoutACaptureGoesOnToTheStepMap) {
  // Opened without pixels, so there is no picture to capture. The step must log that once and
  // still move on, to the map instead of the photo scene.
  GamePlaySceneEat* eat = open();
  tapAt(centreOf(eat->toolbar.nextButton));
  stepFrames(2);
  EXPECT_EQ(logCount("no photo of the party was taken"), 1);
  EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

}  // namespace
