/*
 * Plays the cake mixing step through simulated touches and stepped time, then checks the scene's
 * sprites, tool slots, recorded sounds and coins. The table of stages drives most of it: a row
 * names the tool to drop, how long its work takes and the sound it should make, and the fixture
 * feeds rows to the harness in order. A test has to open the scene first, because the helpers and
 * checks read the scene pointer and its tool slots. Rows must be played from the top, since a tool
 * out of its turn is not picked up.
 */
#include "steps/GamePlaySceneCakeMix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

using Tool = GamePlaySceneCakeMix::Tool;

constexpr engine::Vec2 kOnTheBowl{333, 216};
// Added to a stage's own time so that the checks run shortly after its end and not on the very
// frame where it ends.
constexpr double kMargin = 0.1;

struct Stage {
  Tool tool;
  double seconds;
  const char* sound;
};
// The order of the step, with each drop's time and the sound that tells it is working.
constexpr Stage kStages[] = {
    {GamePlaySceneCakeMix::kFlour, 4.5, "sounds/cakeMix/floor-pouring.mp3"},
    {GamePlaySceneCakeMix::kSugar, 4.5, "sounds/cakeMix/suger-pouring.mp3"},
    {GamePlaySceneCakeMix::kEgg, 1.5, "sounds/cakeMix/egg-crack.mp3"},
    {GamePlaySceneCakeMix::kFruit, 1, "sounds/cakeMix/fruit-assence.mp3"},
    {GamePlaySceneCakeMix::kFruit, 1, "sounds/cakeMix/fruit-assence.mp3"},
    {GamePlaySceneCakeMix::kFruit, 1, "sounds/cakeMix/fruit-assence.mp3"},
    {GamePlaySceneCakeMix::kWater, 5.5, "sounds/cakeMix/water-drop.mp3"},
    {GamePlaySceneCakeMix::kBlender, 5.5, "sounds/cakeMix/grander.mp3"},
};
// Counts finished rows, so it also serves as the index of the next one: rows 0 to 2 are flour,
// sugar and egg, and row 3 is the first fruit.
constexpr size_t kEggDone = 3;
// Three egg-side rows plus three fruit rows give 6, the index of the water row.
constexpr size_t kFruitDone = 6;

class GamePlaySceneCakeMixTest : public StepSceneHarness {
 protected:
  // A failed cast is reported but does not stop the test, so a null scene would still reach the
  // lines after this call.
  GamePlaySceneCakeMix* open() {
    openStep(GamePlaySceneCakeMix::kClassName);
    mix = dynamic_cast<GamePlaySceneCakeMix*>(scene);
    EXPECT_NE(mix, nullptr);
    return mix;
  }
  // Starts at the first row on every call and does not carry on from an earlier one. To go on from
  // the middle, the tests index the table themselves.
  void play(size_t stages) {
    for (size_t i = 0; i < stages; ++i)
      finishStage(kStages[i].tool, kOnTheBowl, kStages[i].seconds + kMargin);
  }
  // Where the sounds first played, in the order they played.
  std::vector<size_t> firstPlays(const std::vector<std::string>& sounds) const {
    const std::vector<std::string>& played = audio.playedFiles();
    std::vector<size_t> at;
    // A sound that was not played makes find return the end, so its index equals the number of
    // played files and sorts behind the real ones.
    for (const std::string& sound : sounds)
      at.push_back(
          static_cast<size_t>(std::find(played.begin(), played.end(), sound) - played.begin()));
    return at;
  }

  GamePlaySceneCakeMix* mix = nullptr;
};

TEST_F(GamePlaySceneCakeMixTest, TheSixToolsFillTheBowlInTheirOrderAndTheBlenderCompletesOnce) {
  open();
  // The total is taken before playing, so the reward is measured as a difference and does not
  // depend on the starting balance.
  const int coins = coinTotal();
  play(1);
  EXPECT_EQ(mix->bowlFlour->scale(), 1);
  EXPECT_TRUE(shows(mix->tool(GamePlaySceneCakeMix::kFlour).sprite(), "cakeMix/buttons/0.png"));
  EXPECT_EQ(mix->tool(GamePlaySceneCakeMix::kFlour).sprite()->localZOrder(), 0);
  EXPECT_FALSE(audio.isPlaying("sounds/cakeMix/floor-pouring.mp3"));
  // Goes through the flour row again before sugar and egg, because play counts from the top of the
  // table.
  play(kEggDone);
  EXPECT_EQ(mix->bowlEgg->scale(), 1);
  EXPECT_EQ(mix->bowlEgg->position(), engine::Vec2(326, 194));
  for (size_t i = kEggDone; i < kFruitDone; ++i)
    finishStage(kStages[i].tool, kOnTheBowl, kStages[i].seconds + kMargin);
  for (engine::Sprite* fruit : mix->bowlFruits) EXPECT_EQ(fruit->opacity(), 255);
  for (size_t i = kFruitDone; i < std::size(kStages); ++i)
    finishStage(kStages[i].tool, kOnTheBowl, kStages[i].seconds + kMargin);
  EXPECT_EQ(mix->bowlWater->scale(), 1);
  EXPECT_FALSE(mix->bowlFlour->isVisible());
  EXPECT_EQ(mix->bowlBatter->opacity(), 255);
  EXPECT_TRUE(shows(mix->bowlBatter, "cakeMix/in bowl items/3.png"));
  EXPECT_EQ(mix->tool(GamePlaySceneCakeMix::kBlender).sprite()->position(), engine::Vec2(576, 408));
  EXPECT_EQ(mix->tool(GamePlaySceneCakeMix::kBlender).sprite()->numberOfRunningActions(), 0u);

  runCompletion();
  // The extra ten seconds give a second completion time to show up in the counts below.
  stepSeconds(10);
  std::vector<std::string> order;
  // Neighbouring rows with the same sound collapse into one entry: the eight rows give six sounds,
  // and the book makes seven.
  for (const Stage& stage : kStages)
    if (order.empty() || order.back() != stage.sound) order.push_back(stage.sound);
  order.push_back("sounds/completionBook.mp3");
  const std::vector<size_t> at = firstPlays(order);
  // Equal indices also count as sorted, so several missing sounds would pass here. The next check
  // closes that gap: if the last index lies inside the list, the smaller ones before it do too.
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_LT(at.back(), audio.playedFiles().size());
  EXPECT_EQ(audio.playCount("sounds/cakeMix/fruit-assence.mp3"), 3);
  EXPECT_EQ(audio.playCount(GamePlaySceneCakeMix::kDescription.closingLine), 1);
  EXPECT_EQ(coinTotal(), coins + 10);
  for (const ToolSlot& tool : mix->toolSlots) EXPECT_FALSE(tool.mayBePicked);
}

// Covers two ways of being refused: a tool whose turn has not come, and a tool touched while
// another one is working.
TEST_F(GamePlaySceneCakeMixTest, OnlyThePulsingToolIsPickedAndNoneWhileAStageRuns) {
  open();
  for (Tool early :
       {GamePlaySceneCakeMix::kSugar, GamePlaySceneCakeMix::kEgg, GamePlaySceneCakeMix::kFruit,
        GamePlaySceneCakeMix::kWater, GamePlaySceneCakeMix::kBlender}) {
    // The finger stays down after this drag, so the held flag is read during the touch. The up
    // call then ends the touch before the next tool is tried.
    dragTool(early, kOnTheBowl, false);
    EXPECT_FALSE(mix->toolSlots[early].held) << "tool " << early;
    up(kOnTheBowl.x, kOnTheBowl.y);
  }
  EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), 0);
  EXPECT_EQ(audio.playCount("sounds/tick-sound.mp3"), 0);
  EXPECT_FALSE(mix->bowlHand()->isVisible());

  dragTool(GamePlaySceneCakeMix::kFlour, kOnTheBowl);
  // The flour works for 4.5 seconds, so one second in it is still busy when both tools are tried.
  stepSeconds(1);
  for (Tool busy : {GamePlaySceneCakeMix::kFlour, GamePlaySceneCakeMix::kSugar}) {
    dragTool(busy, kOnTheBowl, false);
    EXPECT_FALSE(mix->toolSlots[busy].held) << "tool " << busy;
    up(kOnTheBowl.x, kOnTheBowl.y);
  }
  // The one accepted flour drag accounts for this single play; the refused drags add none.
  EXPECT_EQ(audio.playCount("sounds/sel_2.mp3"), 1);
}

TEST_F(GamePlaySceneCakeMixTest, TheFruitIsDroppedThreeTimesBeforeTheWaterOpens) {
  open();
  play(kEggDone);
  ToolSlot& fruit = mix->tool(GamePlaySceneCakeMix::kFruit);
  ToolSlot& water = mix->tool(GamePlaySceneCakeMix::kWater);
  // Passes count from 1 to match the picture names, while the bowl's fruits count from 0, hence
  // the pass - 1 below.
  for (int pass = 1; pass <= GamePlaySceneCakeMix::kFruitPasses; ++pass) {
    // This point is away from the bowl. The fruit shows its carried picture while held, and
    // letting go must send it home without using up the pass.
    dragTool(GamePlaySceneCakeMix::kFruit, {200, 400}, false);
    EXPECT_TRUE(shows(fruit.sprite(), "cakeMix/fruit/" + std::to_string(pass) + ".png"));
    EXPECT_EQ(fruit.sprite()->localZOrder(), 6);
    up(200, 400);
    EXPECT_TRUE(shows(fruit.sprite(), "cakeMix/buttons/3.png"));
    EXPECT_EQ(fruit.sprite()->position(), engine::Vec2(570, 570));
    EXPECT_EQ(mix->bowlFruits[pass - 1]->opacity(), 0);

    dragTool(GamePlaySceneCakeMix::kFruit, kOnTheBowl);
    // Checked straight after the drop: the fruit is closed while its drop is running and may open
    // again only when that is over.
    EXPECT_FALSE(fruit.mayBePicked);
    stepSeconds(1 + kMargin);
    EXPECT_EQ(mix->bowlFruits[pass - 1]->opacity(), 255);
    // After passes 1 and 2 the fruit opens and pulses again. After pass 3 it stays still and the
    // water opens in its place.
    const bool last = pass == GamePlaySceneCakeMix::kFruitPasses;
    EXPECT_EQ(fruit.mayBePicked, !last) << "pass " << pass;
    EXPECT_EQ(fruit.sprite()->numberOfRunningActions() > 0, !last) << "pass " << pass;
    EXPECT_EQ(water.mayBePicked, last) << "pass " << pass;
  }
  EXPECT_GT(water.sprite()->numberOfRunningActions(), 0u);
}

}  // namespace
