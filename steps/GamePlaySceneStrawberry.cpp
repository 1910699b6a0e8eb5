/*
 * Sets up the strawberry step: constants fill the scene description, and the two hooks put the
 * pictures on the layer. Pictures that later stages need are created here already, hidden or
 * nearly so, and the stage methods bring them in by raising their opacity. Those methods reach
 * them through the sprite fields set in addProps, so addProps has to run before a touch is
 * handled.
 */
#include "steps/GamePlaySceneStrawberry.h"

#include <string>

#include "engine/scene/Sprite.h"

namespace {

// The order matches the indices behind boardTool() to blenderTool(), 0 to 4, and kHomes follows
// the same order.
constexpr engine::Vec2 btnPos5[] = {{70, 685}, {74, 530}, {82, 358}, {572, 687}, {572, 542}};
constexpr StepSceneDescription::ToolHome kHomes[] = {
    {"mixing/buttons/0.png", {70, 708}},      {"strawberry/buttons/1.png", {74, 530}},
    {"mixing/buttons/2.png", {69, 389}},      {"strawberry/buttons/3.png", {572, 682}},
    {"strawberry/buttons/4.png", {572, 536}},
};

constexpr engine::Vec2 kBerryPlaces[] = {{298, 168}, {400, 184}, {476, 180}};
// Two places for each strawberry: the one with index 1 is cut into pieces 2 and 3.
constexpr engine::Vec2 kPiecePlaces[] = {{264, 140}, {334, 168}, {378, 168},
                                         {426, 170}, {446, 182}, {494, 132}};
// Not quite hidden: the bowl and the cream wait faintly where the cream goes.
constexpr uint8_t kFaint = 1;
constexpr uint8_t kHidden = 0;
constexpr uint8_t kShown = 255;

}  // namespace

const StepSceneDescription GamePlaySceneStrawberry::kDescription{
    .className = kClassName,
    .toolFolder = "strawberry/buttons/",
    .toolSlots = btnPos5,
    .toolHomes = kHomes,
    .listKinds = {},
    .bookFile = "completionBook.csb",
    .bookAnimation = "completionAnim",
    .closingLine = "sounds/lastPopups/4.mp3",
    .starsSeconds = 0.5,
    .startVoice = "sounds/strawberry/speaking/start.mp3",
    .idlePromptA = "sounds/packing/6.mp3",
    .idlePromptB = "sounds/packing/5.mp3",
    .soundButtons = {176, 60},
    .nextScene = StepSceneNames::kBananaPineApple,
    .hintHand = {333.3f, 216},
    .bookBoardChild = "bg",
    .bookBoardImage = "strawberry/board/bg.png",
};

// Strawberries count from 0 and the pictures from 1, so berry 0 gives the name ending in "-1.png".
std::string GamePlaySceneStrawberry::berryImage(int berry) {
  return "strawberry/strawberry-bowl-on-table-" + std::to_string(berry + 1) + ".png";
}

GamePlaySceneStrawberry::GamePlaySceneStrawberry() : StepScene(kDescription) {}

// The sprite becomes a child of this layer; callers keep only a plain pointer to it.
engine::Sprite* GamePlaySceneStrawberry::addProp(const char* image, engine::Vec2 position, int z,
                                                 uint8_t opacity) {
  engine::Sprite* prop = engine::Sprite::create(image);
  prop->setPosition(position);
  prop->setOpacity(opacity);
  addChild(prop, z);
  return prop;
}

void GamePlaySceneStrawberry::addBackdrop() {
  addProp("cakeMix/bg-p-1.png", {320, 480}, 0, kShown);
}

void GamePlaySceneStrawberry::addProps() {
  addProp("cakeMix/bg-p-2.png", {320, 480}, 0, kShown);
  addProp("strawberry/stand.png", {320, 496}, 0, kShown);
  cuttingBoard = addProp("mixing/cutting-borad.png", {356, 168}, 0, kHidden);
  creamBowl = addProp("strawberry/cream-bowl.png", {320, 184}, 0, kFaint);
  // Layer 2 puts the cream over the bowl, which is on 0.
  cream = addProp("strawberry/mixingAnim/0.png", {318, 218}, 2, kFaint);
  fruitBowl = addProp("strawberry/strawberry-bowl-on-table.png", {60, 186}, 0, kShown);
  cutPlate = addProp("strawberry/strawberry--cut.png", {338, 170}, 0, kHidden);
  for (int i = 0; i < kBerries; ++i)
    berriesOnBoard[i] = addProp(berryImage(i).c_str(), kBerryPlaces[i], 0, kHidden);
  // The strawberry tool's picture stays in its slot while a strawberry is dragged.
  addProp("strawberry/buttons/1.png", btnPos5[1], 0, kShown);
  // Even pieces get one half and odd pieces the other, so the pair 2n and 2n + 1 that revealCut
  // shows has one of each.
  for (size_t i = 0; i < pieces.size(); ++i) {
    const char* half =
        i % 2 == 0 ? "strawberry/strawberry-part-2.png" : "strawberry/strawberry-part-4.png";
    pieces[i] = addProp(half, kPiecePlaces[i], 0, kHidden);
  }
}
