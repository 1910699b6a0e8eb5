/*
 * Plays the room decoration step by opening its lists and tapping items, then checks stored keys,
 * preview sprites, room sprites, sounds and coins. A choice runs one path for each kind: the
 * number goes to the kind's key, the picture flies in on the preview sprite, and only later does
 * the sprite in the room take it. The kKinds table feeds that path's expected points and keys to
 * the loops. A test opens the step before it chooses anything, because the lists belong to the
 * opened scene.
 */
#include "steps/GamePlaySceneRoomDeco.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Coins.h"
#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

// What one decoration kind must do: the key that keeps its choice, the point where its preview
// stops, and the place where the room sprite stands and the burst fires.
struct RoomCase {
  int kind;
  const IntKey* key;
  engine::Vec2 previewTarget;
  engine::Vec2 roomPosition;
};

// Preview point and room place differ in each row, for example (420, 200) against (320, 104) for
// the table, so a mix-up of the two fails a check.
const RoomCase kKinds[] = {
    {PartyRoom::kWall, &StoredKeys::kBg, {320, 480}, {320, 646}},
    {PartyRoom::kTable, &StoredKeys::kTable, {420, 200}, {320, 104}},
    {PartyRoom::kBalloons, &StoredKeys::kBalloon, {280, 300}, {246, 448}},
    {PartyRoom::kFlag, &StoredKeys::kFlag, {320, 790}, {290, 902}},
};

class GamePlaySceneRoomDecoTest : public StepSceneHarness {
 protected:
  GamePlaySceneRoomDeco* open() {
    openStep(GamePlaySceneRoomDeco::kClassName);
    // Gives null if the running scene is of another class.
    return dynamic_cast<GamePlaySceneRoomDeco*>(scene);
  }
  // Item at the position (0 at the top) of the kind's list: choice position + 1.
  void choose(int kind, int position) {
    // The list must be open before an item can be tapped. Position 2 stores 3, and position 0
    // stores 1.
    openList(kind);
    chooseItem(position);
  }
  static bool shows(engine::Sprite* sprite, const std::string& image) {
    // Compares texture pointers, so it relies on the cache handing out one texture per path.
    return sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
};

TEST_F(GamePlaySceneRoomDecoTest, EveryVisitStartsWithTheRoomKeysAtZeroInTheFirstLooks) {
  // Nonzero values go in first, so that reading 0 after the opening proves a reset and not just
  // untouched keys.
  for (const RoomCase& room : kKinds) room.key->write(5);
  StoredKeys::kCap.write(3);
  // This key belongs to the cake, not the room: its 4 must survive the opening and pick the cream
  // picture.
  StoredKeys::kLowerCakeLayer.write(4);
  GamePlaySceneRoomDeco* step = open();
  ASSERT_NE(step, nullptr);
  // The cake as decorated, on the table over the cloth.
  ASSERT_NE(step->cake.body(), nullptr);
  EXPECT_EQ(step->cake.body()->position(), engine::Vec2(320, 260));
  EXPECT_GT(step->cake.body()->localZOrder(), step->room.roomTable->localZOrder());
  EXPECT_EQ(step->cake.choices().lowerCream, 4);
  EXPECT_TRUE(shows(step->cake.part(PartyCake::Part::LowerCream),
                    PartyCake::pictureOf(PartyCake::Part::LowerCream, 4)));
  for (const RoomCase& room : kKinds) {
    EXPECT_EQ(room.key->read(), 0) << room.key->name;
    EXPECT_EQ(step->room.decoration(room.kind)->position(), room.roomPosition) << room.key->name;
    EXPECT_EQ(step->preview(room.kind)->position(), ChoicePreview::kParked);
    EXPECT_EQ(step->preview(room.kind)->scale(), 0.0f);
  }
  // A key at 0 still shows picture 1, so zero means "nothing chosen yet" and not "no picture".
  EXPECT_TRUE(shows(step->room.roomWall, "roomDeco/bg/1.png"));
  EXPECT_TRUE(shows(step->room.roomTable, "roomDeco/table-1.png"));
  EXPECT_TRUE(shows(step->room.roomBalloons, "roomDeco/ballons/1.png"));
  EXPECT_TRUE(shows(step->room.roomFlag, "roomDeco/flag/1.png"));
  // The party leaves the kitchen's cap and apron behind.
  EXPECT_EQ(step->cook.cookFigure->position(), engine::Vec2(329.77f, 564.45f));
  EXPECT_EQ(step->cook.cookFigure->scale(), 0.2f);
  // Passes when the slot is hidden or when it has no texture; either way no cap is drawn.
  EXPECT_FALSE(step->cook.capSlot->isVisible() && step->cook.capSlot->texture());
  ASSERT_NE(step->room.guest.node, nullptr);
  EXPECT_EQ(step->room.guest.node->position(), engine::Vec2(450, 250));
  EXPECT_NE(step->room.guestEyeLens.lens(), nullptr);
  EXPECT_EQ(step->coinsLayer->localZOrder(), 13);
  // The exit dialog holds the toolbar while it is open.
  keyBack();
  EXPECT_FALSE(step->toolbar.toolbarMenu->isEnabled());
}

TEST_F(GamePlaySceneRoomDecoTest, EachChoiceFliesInAsAPreviewThenStandsInTheRoomWithABurst) {
  GamePlaySceneRoomDeco* step = open();
  for (const RoomCase& room : kKinds) {
    const std::string image = PartyRoom::decorationImage(room.kind, 3);
    engine::Sprite* preview = step->preview(room.kind);
    engine::Sprite* inRoom = step->room.decoration(room.kind);
    // Counted before the choice because the loop plays the same sound once per kind.
    const int whooshes = audio.playCount("sounds/roomDeco/applying-every-thing.mp3");
    choose(room.kind, 2);
    EXPECT_EQ(room.key->read(), 3) << image;
    EXPECT_EQ(audio.playCount("sounds/roomDeco/applying-every-thing.mp3"), whooshes + 1);
    EXPECT_TRUE(shows(preview, image)) << image;
    // At the end of the flight the preview is at full size, while the room still has its old look.
    stepSeconds(ChoicePreview::kFlightSeconds);
    EXPECT_EQ(preview->position(), room.previewTarget) << image;
    EXPECT_EQ(preview->scale(), 1.0f) << image;
    EXPECT_FALSE(shows(inRoom, image)) << image;
    // The two waits bracket the swap: at 0.4 s after the flight the old picture stands, at 0.5 s
    // the new one does.
    stepSeconds(0.4);
    EXPECT_FALSE(shows(inRoom, image)) << image;
    stepSeconds(0.1);
    EXPECT_TRUE(shows(inRoom, image)) << image;
    EXPECT_EQ(preview->position(), ChoicePreview::kParked) << image;
    EXPECT_EQ(preview->scale(), 0.0f) << image;
    ASSERT_NE(step->dressBurst, nullptr);
    EXPECT_EQ(step->dressBurst->position(), room.roomPosition) << image;
    EXPECT_TRUE(step->dressBurst->isActive()) << image;
  }
}

TEST_F(GamePlaySceneRoomDecoTest, OnlyTheFirstGarlandCompletesAndLaterChoicesReplaceEarlierOnes) {
  GamePlaySceneRoomDeco* step = open();
  const int coins = coinTotal();
  // Three of the four kinds, without the flag, must not start the completion.
  for (int kind : {PartyRoom::kWall, PartyRoom::kTable, PartyRoom::kBalloons}) {
    choose(kind, 0);
    stepSeconds(ChoicePreview::kLandingSeconds);
  }
  // Gives a wrongly started completion time to pay, so the unchanged total means something.
  runCompletion();
  EXPECT_EQ(coinTotal(), coins);
  EXPECT_TRUE(step->completionPending);
  choose(PartyRoom::kFlag, 0);
  EXPECT_EQ(audio.playCount("sounds/roomDeco/at-last.mp3"), 1);
  runCompletion();
  EXPECT_EQ(coinTotal(), coins + 10);
  EXPECT_EQ(audio.playCount("sounds/lastPopups/6.mp3"), 1);
  choose(PartyRoom::kFlag, 4);
  // Chosen right after the flag with no wait between, so two kinds are under way together and both
  // must arrive.
  choose(PartyRoom::kWall, 5);
  runCompletion();
  EXPECT_EQ(coinTotal(), coins + 10);
  EXPECT_EQ(audio.playCount("sounds/roomDeco/at-last.mp3"), 1);
  EXPECT_EQ(StoredKeys::kFlag.read(), 5);
  EXPECT_EQ(StoredKeys::kBg.read(), 6);
  EXPECT_TRUE(shows(step->room.roomFlag, "roomDeco/flag/5.png"));
  EXPECT_TRUE(shows(step->room.roomWall, "roomDeco/bg/6.png"));
}

}  // namespace
