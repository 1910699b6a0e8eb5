/*
 * Opens the cake decorating step and checks how a choice travels: a list item is tapped, the
 * number is stored at once, a preview sprite flies in, and the cake part changes when it lands.
 * Each of the four parts has its own preview, so choices may overlap in time without disturbing
 * each other. The cake is drawn undressed on entry whatever the stored keys hold, so storage and
 * display are checked separately.
 */
#include "steps/GamePlaySceneCakeDeco.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

using Part = PartyCake::Part;

// Time from the choice to the change on the cake; it is longer than the flight, so the preview
// rests at its landing place for a while.
constexpr double kLanding = ChoicePreview::kLandingSeconds;

class GamePlaySceneCakeDecoTest : public StepSceneHarness {
 protected:
  GamePlaySceneCakeDeco* open() {
    openStep(GamePlaySceneCakeDeco::kClassName);
    deco = dynamic_cast<GamePlaySceneCakeDeco*>(scene);
    EXPECT_NE(deco, nullptr);
    return deco;
  }
  // Opens the list and taps the choice (1 to 6).
  void choose(int kind, int choice) {
    openList(kind);
    chooseItem(choice - 1);
  }
  static bool shows(engine::Sprite* sprite, const std::string& image) {
    return sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
  bool cakeShows(Part part, int choice) const {
    return shows(deco->cake.part(part), PartyCake::pictureOf(part, choice));
  }
  static int stored(Part part) {
    // The array is indexed by the enum value, so its order must follow Part: stand, lower cream,
    // upper cream, candle. A reordered enum would silently read another part's key.
    const IntKey* keys[] = {&StoredKeys::kTray, &StoredKeys::kLowerCakeLayer,
                            &StoredKeys::kUpperCakeLayer, &StoredKeys::kCandle};
    return keys[static_cast<size_t>(part)]->read();
  }
  bool parked(Part part) const { return deco->preview(part).isParked(); }

  GamePlaySceneCakeDeco* deco = nullptr;
};

TEST_F(GamePlaySceneCakeDecoTest, EachListsChoiceIsStoredAtOnceFliesInAndDressesTheCake) {
  open();
  const int coins = coinTotal();
  struct Case {
    int kind;
    Part part;
    int choice;
  };
  // No case uses choice 1, the picture the cake starts with, so the change on landing can be seen.
  const Case cases[] = {{1, Part::Stand, 3},
                        {2, Part::LowerCream, 4},
                        {3, Part::UpperCream, 2},
                        {4, Part::Candle, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(GamePlaySceneCakeDeco::partOfList(c.kind), c.part);
    // The sound count grows with each case, so it is compared with its value just before this
    // choice.
    const int cues = audio.playCount("sounds/completion.mp3");
    choose(c.kind, c.choice);
    EXPECT_EQ(scene->board.itemBoard, nullptr);
    // Checked before the clock moves on: storing must not wait for the landing, or leaving in
    // mid-flight would lose the choice.
    EXPECT_EQ(stored(c.part), c.choice);
    EXPECT_EQ(audio.playedFiles().back(), "sounds/cakeDeco/applying-every-thing.mp3");
    engine::Sprite* flying = deco->preview(c.part).sprite();
    EXPECT_TRUE(shows(flying, PartyCake::pictureOf(c.part, c.choice)));
    stepSeconds(ChoicePreview::kFlightSeconds);
    EXPECT_EQ(flying->position(), GamePlaySceneCakeDeco::kPreviewLanding);
    EXPECT_EQ(flying->scale(), 1);
    // Together with the flight this reaches one frame before the landing, where the cake must
    // still show picture 1; the single frame below completes it.
    stepSeconds(kLanding - ChoicePreview::kFlightSeconds - kFrame);
    EXPECT_TRUE(cakeShows(c.part, 1));
    EXPECT_EQ(audio.playCount("sounds/completion.mp3"), cues);
    stepFrames(1);
    EXPECT_TRUE(cakeShows(c.part, c.choice));
    EXPECT_TRUE(parked(c.part));
    EXPECT_EQ(audio.playCount("sounds/completion.mp3"), cues + 1);
    // The closing voice belongs to the candle, so it stays at 0 through the first three cases.
    EXPECT_EQ(audio.playCount("sounds/cakeDeco/at-last.mp3"), c.part == Part::Candle ? 1 : 0);
  }
  // Ten seconds leave room for a late reward; this step must pay none and show no coins layer.
  stepSeconds(10);
  EXPECT_EQ(coinTotal(), coins);
  EXPECT_EQ(scene->coinsLayer, nullptr);
}

TEST_F(GamePlaySceneCakeDecoTest,
       TwoChoicesInFlightLandEachOnItsOwnAndTheSameChoiceAgainRedresses) {
  open();
  choose(2, 5);
  stepSeconds(0.1);
  choose(3, 6);
  // The lower cream lands while the upper one still flies.
  stepSeconds(kLanding - 0.6 - 0.1);
  EXPECT_TRUE(cakeShows(Part::LowerCream, 5));
  EXPECT_TRUE(cakeShows(Part::UpperCream, 1));
  EXPECT_FALSE(parked(Part::UpperCream));
  stepSeconds(0.7);
  EXPECT_TRUE(cakeShows(Part::UpperCream, 6));
  // Landing must keep the drawing order, with the lower cream at 0 behind the upper one at 7.
  EXPECT_EQ(deco->cake.part(Part::LowerCream)->localZOrder(), 0);
  EXPECT_EQ(deco->cake.part(Part::UpperCream)->localZOrder(), 7);

  // Choosing the same item again replaces the part; a growing child count would mean sprites
  // piling up on the cake.
  const size_t parts = deco->cake.body()->childrenCount();
  const int cues = audio.playCount("sounds/completion.mp3");
  choose(2, 5);
  stepSeconds(kLanding);
  EXPECT_TRUE(cakeShows(Part::LowerCream, 5));
  EXPECT_EQ(deco->cake.body()->childrenCount(), parts);
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), cues + 1);
  EXPECT_EQ(stored(Part::LowerCream), 5);
}

TEST_F(GamePlaySceneCakeDecoTest, ComingBackShowsTheUndressedCakeWhileTheChoicesStayStored) {
  // Stores choice 4 for the four parts before opening, as a previous visit would have left them.
  for (Part part : {Part::Stand, Part::LowerCream, Part::UpperCream, Part::Candle})
    PartyCake::store(part, 4);
  open();
  for (Part part : {Part::Stand, Part::LowerCream, Part::UpperCream, Part::Candle}) {
    EXPECT_TRUE(cakeShows(part, 1));
    EXPECT_EQ(stored(part), 4);
    // The previews must be parked, since restored choices are not to be flown in again.
    EXPECT_TRUE(parked(part));
  }
  engine::Sprite* body = deco->cake.body();
  EXPECT_EQ(body->position(), GamePlaySceneCakeDeco::kCakePosition);
  EXPECT_EQ(body->scale(), 1);
  EXPECT_EQ(body->parent(), scene);
}

}  // namespace
