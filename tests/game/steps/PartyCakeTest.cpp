/*
 * Checks the layered party cake: which stored choices it accepts, where its sprites stand, and how
 * they stack after parts are replaced. Choices come from the stored keys or straight from the
 * test, buildOn turns them into child sprites of one body, and replace changes single parts later.
 * Draw order among the body's children is what matters to the player, so the tests sort the
 * children and compare positions in that list. Each test with a cake must build it first, because
 * the accessors reach into the built body.
 */
#include "steps/PartyCake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

using Part = PartyCake::Part;

// Each cream choice has its own folder below this path, with 1.png for the back half and 2.png for
// the front.
constexpr const char* kLower = "cakeDeco/cream cover cake ani 1/cream colour/";
constexpr const char* kUpper = "cakeDeco/cream cover cake ani 2nd flor/cream colour/";

class PartyCakeTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    stage = engine::Scene::create();
    showScene(stage);
  }
  void build(const PartyCake::Choices& choices) {
    cake.buildOn(stage, {320, 260}, 0.5f, 10, choices);
  }
  static bool shows(engine::Sprite* sprite, const std::string& image) {
    // A missing sprite counts as not showing the picture, so callers may pass null.
    return sprite && sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
  // Where the sprite is drawn among the body's children, back to front.
  int drawnAt(engine::Node* sprite) {
    engine::Node* body = cake.body();
    // Adding or replacing a child can leave the list unsorted; without this the index would not be
    // the draw order.
    body->sortAllChildren();
    const std::vector<engine::Node*>& children = body->children();
    // A node that is not a child gives the number of children, which is past every real index.
    return static_cast<int>(std::find(children.begin(), children.end(), sprite) - children.begin());
  }
  engine::Node* childShowing(const std::string& image) {
    // The first match wins. The picture must be unique on the cake for the answer to be clear, and
    // lower-layer-stb.png, for one, is used twice.
    for (engine::Node* child : cake.body()->children())
      if (shows(dynamic_cast<engine::Sprite*>(child), image)) return child;
    return nullptr;
  }

  engine::Scene* stage = nullptr;
  PartyCake cake;
};

TEST_F(PartyCakeTest, ACakeNeverDressedHasStandAndCreamsOneAndThePlainCandle) {
  // Nothing has been stored here, so these are the defaults: 1 for stand and creams, 0 for the
  // candle.
  const PartyCake::Choices choices = PartyCake::storedChoices();
  EXPECT_EQ(choices.stand, 1);
  EXPECT_EQ(choices.lowerCream, 1);
  EXPECT_EQ(choices.upperCream, 1);
  EXPECT_EQ(choices.candle, 0);
  build(choices);
  EXPECT_TRUE(shows(cake.part(Part::Candle), "cakeDeco/candle/0.png"));
}

TEST_F(PartyCakeTest, StoredChoicesComeBackAndNumbersWithoutAPictureKeepTheDefaults) {
  struct Case {
    int stored[4];
    int expected[4];
  };
  // Pictures run from 1 to 6, and both ends are covered. In the last row 0, 7 and -1 are outside,
  // so stand and creams fall back to 1 and the candle to 0.
  const Case cases[] = {
      {{3, 4, 5, 6}, {3, 4, 5, 6}},
      {{6, 1, 2, 1}, {6, 1, 2, 1}},
      {{0, 7, -1, 7}, {1, 1, 1, 0}},
  };
  const Part parts[] = {Part::Stand, Part::LowerCream, Part::UpperCream, Part::Candle};
  for (const Case& c : cases) {
    // store takes any number as it is; the range is applied when the choices are read back.
    for (int i = 0; i < 4; ++i) PartyCake::store(parts[i], c.stored[i]);
    const PartyCake::Choices choices = PartyCake::storedChoices();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(choices.of(parts[i]), c.expected[i]) << c.stored[i];
  }
  // The piece reads the keys and leaves them as stored.
  EXPECT_EQ(StoredKeys::kLowerCakeLayer.read(), 7);
  EXPECT_EQ(StoredKeys::kCandle.read(), 7);
}

TEST_F(PartyCakeTest, EveryPartStandsAtItsPointAndZInTheBody) {
  build({2, 3, 4, 5});
  engine::Sprite* body = cake.body();
  EXPECT_EQ(body->parent(), stage);
  EXPECT_EQ(body->position(), engine::Vec2(320, 260));
  EXPECT_EQ(body->scale(), 0.5f);
  EXPECT_EQ(body->localZOrder(), 10);
  EXPECT_TRUE(shows(body, "bananaPineApple/change 2/cake-look.png"));
  struct Expected {
    std::string image;
    engine::Vec2 position;
    int z;
  };
  const std::string lower = std::string(kLower) + "3/";
  const std::string upper = std::string(kUpper) + "4/";
  // In draw order, back to front. Sprites with equal z keep the order given here, so moving a row
  // changes what is expected.
  const Expected expected[] = {
      {"cakeDeco/stand/2.png", {150, 80}, 0},
      {lower + "1.png", {151, 226}, 1},
      {lower + "2.png", {151, 226}, 1},
      {"cakeDeco/crem-tube-2--ring 1.png", {148, 225}, 2},
      {upper + "1.png", {154, 292}, 2},
      {upper + "2.png", {154, 292}, 2},
      {"cakeDeco/crem-tube-2--ring-2.png", {150, 293}, 8},
      {"bananaPineApple/change 2/bananan.png", {146, 228}, 8},
      {"bananaPineApple/change 2/pineapple.png", {140, 208}, 8},
      {"bananaPineApple/change 2/lower-layer-stb.png", {153, 154}, 8},
      {"bananaPineApple/change 2/lower-layer-stb.png", {153, 229}, 8},
      {"cakeDeco/candle-fire.png", {146, 338}, 8},
      {"cakeDeco/strawberry-pice-on-top.png", {148, 292}, 8},
      {"cakeDeco/candle/5.png", {146, 309}, 9},
  };
  // Puts the children in draw order, which the index-by-index comparison below depends on.
  body->sortAllChildren();
  // Stops the test on a wrong count, because the loop would otherwise index past the children.
  ASSERT_EQ(body->childrenCount(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    auto* sprite = dynamic_cast<engine::Sprite*>(body->children()[i]);
    EXPECT_TRUE(shows(sprite, expected[i].image)) << "drawn " << i << ": " << expected[i].image;
    EXPECT_EQ(sprite->position(), expected[i].position) << expected[i].image;
    EXPECT_EQ(sprite->localZOrder(), expected[i].z) << expected[i].image;
    EXPECT_EQ(sprite->anchorPoint(), engine::Vec2(0.5f, 0.5f));
  }
  // part gives the front half of a cream (2.png) and creamBack the back half (1.png).
  EXPECT_EQ(cake.part(Part::LowerCream), body->children()[2]);
  EXPECT_EQ(cake.creamBack(Part::LowerCream), body->children()[1]);
  EXPECT_EQ(cake.flame(), body->children()[11]);
}

TEST_F(PartyCakeTest, AReplacedPartShowsTheChoiceWhereTheStackWantsIt) {
  build({});
  // Remembered so that a replaced sprite left behind on the body shows up as a higher count.
  const size_t parts = cake.body()->childrenCount();
  engine::Sprite* stand = cake.part(Part::Stand);
  // The second round repeats the same choices, so replacing a part that was itself a replacement
  // is covered too.
  for (int round = 0; round < 2; ++round) {
    cake.replace(Part::LowerCream, 4);
    cake.replace(Part::UpperCream, 6);
    cake.replace(Part::Candle, 3);
    cake.replace(Part::Stand, 5);
  }
  EXPECT_EQ(cake.body()->childrenCount(), parts);
  // The stand keeps its sprite and only changes its picture, so a pointer taken before the
  // replacement stays good.
  EXPECT_EQ(cake.part(Part::Stand), stand);
  EXPECT_TRUE(shows(stand, "cakeDeco/stand/5.png"));
  EXPECT_TRUE(shows(cake.creamBack(Part::LowerCream), std::string(kLower) + "4/1.png"));
  EXPECT_TRUE(shows(cake.part(Part::LowerCream), std::string(kLower) + "4/2.png"));
  EXPECT_TRUE(shows(cake.creamBack(Part::UpperCream), std::string(kUpper) + "6/1.png"));
  EXPECT_TRUE(shows(cake.part(Part::UpperCream), std::string(kUpper) + "6/2.png"));
  EXPECT_TRUE(shows(cake.part(Part::Candle), "cakeDeco/candle/3.png"));
  // Replaced parts get other z values than built ones: the lower cream goes from 1 to 0, the upper
  // from 2 to 7, the candle from 9 to 8.
  EXPECT_EQ(cake.part(Part::LowerCream)->localZOrder(), 0);
  EXPECT_EQ(cake.part(Part::UpperCream)->localZOrder(), 7);
  EXPECT_EQ(cake.part(Part::Candle)->localZOrder(), 8);
  EXPECT_EQ(cake.part(Part::Candle)->position(), engine::Vec2(146, 309));
  EXPECT_EQ(cake.choices().lowerCream, 4);
  EXPECT_EQ(cake.choices().candle, 3);
  // The stand stays under the lower cream, ring 1 between the creams, ring 2 and the fruit
  // over the upper one.
  EXPECT_LT(drawnAt(stand), drawnAt(cake.creamBack(Part::LowerCream)));
  // Both halves changed sprites or pictures, and the back one must still be drawn first.
  EXPECT_LT(drawnAt(cake.creamBack(Part::LowerCream)), drawnAt(cake.part(Part::LowerCream)));
  // Looked up by its picture. Its z of 2 puts it above the replaced lower cream at 0 and below the
  // upper one at 7.
  const int ring1 = drawnAt(childShowing("cakeDeco/crem-tube-2--ring 1.png"));
  EXPECT_LT(drawnAt(cake.part(Part::LowerCream)), ring1);
  EXPECT_LT(ring1, drawnAt(cake.creamBack(Part::UpperCream)));
  EXPECT_LT(drawnAt(cake.creamBack(Part::UpperCream)), drawnAt(cake.part(Part::UpperCream)));
  // The upper cream at 7 comes close to ring 2 and the fruit at 8, but must stay below them.
  EXPECT_LT(drawnAt(cake.part(Part::UpperCream)),
            drawnAt(childShowing("cakeDeco/crem-tube-2--ring-2.png")));
  EXPECT_LT(drawnAt(cake.part(Part::UpperCream)),
            drawnAt(childShowing("bananaPineApple/change 2/bananan.png")));
}

}  // namespace
