/*
 * Sets out the mixing bowl with its contents hidden and handles carrying ingredients to it. A
 * touch picks a tool, moving carries it until it meets the bowl's hand and is dropped, and lifting
 * the finger sends a tool still held back to its slot. The contents are all created up front, so
 * showing an ingredient later means changing a sprite that already exists. sendHome and openNext
 * are the small steps that return one tool and offer another.
 */
#include "steps/GamePlaySceneCakeMix.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "steps/KitchenCounter.h"

namespace {

// Indexed by Tool, as btnPos2[kFruit] below shows, so the order has to follow that enum.
constexpr engine::Vec2 btnPos2[] = {{72, 742},  {578, 726}, {66, 552},
                                    {570, 570}, {76, 414},  {576, 408}};

constexpr int kHeldZ = 3;
constexpr int kFruitHeldZ = 6;
constexpr int kBowlTopZ = 6;

// Besides the voice, the table decides which tools can be picked and carried: touchDown and
// touchMove look only at tools listed in it.
struct ToolVoice {
  GamePlaySceneCakeMix::Tool tool;
  const char* voice;
};
constexpr ToolVoice kVoices[] = {
    {GamePlaySceneCakeMix::kFlour, "sounds/cakeMix/speaking/floor.mp3"},
    {GamePlaySceneCakeMix::kSugar, "sounds/cakeMix/speaking/suger.mp3"},
    {GamePlaySceneCakeMix::kEgg, "sounds/cakeMix/speaking/egg.mp3"},
    {GamePlaySceneCakeMix::kFruit, "sounds/cakeMix/speaking/fruits.mp3"},
    {GamePlaySceneCakeMix::kWater, "sounds/cakeMix/speaking/water.mp3"},
    {GamePlaySceneCakeMix::kBlender, "sounds/cakeMix/speaking/mix-carefully.mp3"},
};

struct BowlPiece {
  const char* image;
  engine::Vec2 position;
};
// One entry for each sprite in bowlFruits; addBowl takes its count from that array, so a longer
// array needs more entries here.
constexpr BowlPiece kBowlFruits[] = {
    {"cakeMix/fruit/fruit in bowl/1.png", {333.3f, 209.3f}},
    {"cakeMix/fruit/fruit in bowl/2.png", {280, 204.7f}},
    {"cakeMix/fruit/fruit in bowl/3.png", {328, 212.7f}},
};

}  // namespace

const StepSceneDescription GamePlaySceneCakeMix::kDescription{
    .className = kClassName,
    .toolFolder = "cakeMix/buttons/",
    .toolSlots = btnPos2,
    .listKinds = {},
    .bookFile = "completionBook6.csb",
    .bookAnimation = "completionAnim6",
    .closingLine = "sounds/lastPopups/1.mp3",
    .startVoice = "sounds/cakeMix/speaking/start.mp3",
    .idlePromptA = "sounds/packing/4.mp3",
    .idlePromptB = "sounds/packing/3.mp3",
    .soundButtons = {76, 140},
    .nextScene = StepSceneNames::kMixing,
    .hintHand = {333.3f, 216},
};

void GamePlaySceneCakeMix::addBackdrop() {
  KitchenCounter::addWall(this);
}

void GamePlaySceneCakeMix::addProps() {
  KitchenCounter::addCounter(this);
  engine::Sprite* stand = engine::Sprite::create("cakeMix/btn-stand.png");
  stand->setPosition(320, 496);
  addChild(stand, 0);
  addBowl();
}

void GamePlaySceneCakeMix::addBowl() {
  const auto add = [this](const char* image, engine::Vec2 position, int z) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    sprite->setPosition(position);
    addChild(sprite, z);
    return sprite;
  };
  mixingBowl = add("cakeMix/mixing-bowl.png", {332, 168}, 0);
  bowlFlour = add("cakeMix/bowl-frlour-5.png", {330.7f, 203.5f}, 0);
  // Flour, egg and water are hidden by scale 0, the fruits and the batter by opacity 0. Whatever
  // shows them has to raise the same property, as full opacity would not reveal a sprite of scale
  // 0.
  bowlFlour->setScale(0);
  bowlEgg = add("cakeMix/egg.png", {326, 340}, kBowlTopZ);
  bowlEgg->setScale(0);
  for (size_t i = 0; i < bowlFruits.size(); ++i) {
    bowlFruits[i] = add(kBowlFruits[i].image, kBowlFruits[i].position, kBowlTopZ);
    bowlFruits[i]->setOpacity(0);
  }
  bowlWater = add("cakeMix/in bowl items/water.png", {328, 212.7f}, kBowlTopZ);
  bowlWater->setScale(0);
  bowlBatter = add("cakeMix/in bowl items/0.png", {330.7f, 206.5f}, kBowlTopZ);
  bowlBatter->setOpacity(0);
}

// Only the pulsing tool reacts; it rises over the table while it is carried.
void GamePlaySceneCakeMix::touchDown(engine::Vec2 point) {
  for (const ToolVoice& entry : kVoices) {
    ToolSlot& picked = tool(entry.tool);
    if (!picked.isTouched(point)) continue;
    pickTool(picked, entry.voice, bowlHand());
    if (entry.tool == kFruit) {
      // The fruit's picture depends on the pass: with fruitPass at 2 it becomes
      // cakeMix/fruit/2.png. It also gets a higher layer than the other tools, level with the
      // contents of the bowl.
      picked.replaceBy("cakeMix/fruit/" + std::to_string(fruitPass) + ".png", btnPos2[kFruit],
                       kFruitHeldZ);
    } else {
      reorderChild(picked.sprite(), kHeldZ);
    }
    return;
  }
}

void GamePlaySceneCakeMix::touchMove(engine::Vec2 point) {
  for (const ToolVoice& entry : kVoices) {
    ToolSlot& held = tool(entry.tool);
    if (!held.held) continue;
    held.follow(point);
    // Ends the loop either way after the first held tool, so one move event never carries or drops
    // two.
    if (held.meets(bowlHand()->boundingBox())) drop(entry.tool);
    return;
  }
}

void GamePlaySceneCakeMix::touchUp(engine::Vec2) {
  // Goes through the slots themselves; after a drop that cleared held, lifting the finger changes
  // nothing.
  for (ToolSlot& held : toolSlots) {
    if (held.held) returnToolToSlot(held, bowlHand(), 0);
  }
}

void GamePlaySceneCakeMix::sendHome(Tool which, bool pulsing) {
  // Layer 0 takes back the raise from touchDown, so the tool no longer lies over the table.
  tool(which).returnToSlot(0, pulsing);
}

void GamePlaySceneCakeMix::openNext(Tool next) {
  stageProgress.finish(tool(next));
}
