/*
 * Dresses the finished cake from four lists. The scene starts with the cake built from the stored
 * choices and one preview sprite ready for each part. A choice is stored at once, its preview
 * flies to the cake, and putOnCake then swaps the part. A list's kind, its part and its preview
 * are linked by position, so the tables here have to stay in step.
 */
#include "steps/GamePlaySceneCakeDeco.h"

#include "app/PlacedSprite.h"
#include "engine/scene/Sprite.h"

namespace {

using Part = PartyCake::Part;

constexpr StepSceneDescription::ListKind kLists[] = {
    {1,
     "cakeDeco/buttons/0.png",
     {68, 680},
     "cakeDeco/stand/grid/%i.png",
     "sounds/cakeDeco/speaking/decoration-apply.mp3"},
    {2,
     "cakeDeco/buttons/1.png",
     {72, 513},
     "cakeDeco/cream cover cake ani 1/griditems/%i.png",
     "sounds/cakeDeco/speaking/wow.mp3"},
    {3,
     "cakeDeco/buttons/2.png",
     {88, 380},
     "cakeDeco/cream cover cake ani 2nd flor/griditems/%i.png",
     "sounds/cakeDeco/speaking/2nd-layer.mp3"},
    {4,
     "cakeDeco/buttons/3.png",
     {70, 228},
     "cakeDeco/candle/grid/%i.png",
     "sounds/cakeDeco/speaking/candles-apply.mp3"},
};
// In the order of kLists: kind 3, for example, takes entry 2, the upper cream.
constexpr Part kParts[] = {Part::Stand, Part::LowerCream, Part::UpperCream, Part::Candle};
constexpr engine::Vec2 kShelves[] = {{76, 556}, {74, 264}};
constexpr int kPreviewZ = 8;

engine::Sprite* backdrop(engine::Node* scene, const char* image) {
  return addSprite(scene, image, {320, 480}, 0);
}

}  // namespace

// There are no tools, and with completes set to false the book and closing line stay null.
const StepSceneDescription GamePlaySceneCakeDeco::kDescription{
    .className = kClassName,
    .toolFolder = "cakeDeco/buttons/",
    .toolSlots = {},
    .listKinds = kLists,
    .bookFile = nullptr,
    .bookAnimation = nullptr,
    .closingLine = nullptr,
    .startVoice = "sounds/cakeDeco/speaking/start.mp3",
    .idlePromptA = "sounds/packing/0.mp3",
    .idlePromptB = "sounds/packing/1.mp3",
    .soundButtons = {76, 140},
    .nextScene = StepSceneNames::kPacking,
    .hintHand = {333.3f, 216},
    .paysCoins = false,
    .completes = false,
};

Part GamePlaySceneCakeDeco::partOfList(int kind) {
  // Kinds count from 1 and are not checked, so 0 or 5 would read outside the table.
  return kParts[kind - 1];
}

const ChoicePreview& GamePlaySceneCakeDeco::preview(Part part) const {
  // The part's enum value is the index, so the values have to stay within the four entries of
  // previews_.
  return previews_[static_cast<size_t>(part)];
}

void GamePlaySceneCakeDeco::addBackdrop() {
  backdrop(this, "cakeMix/bg-p-1.png");
}

// The cake always starts undressed here: what was stored is for the scenes after this one.
void GamePlaySceneCakeDeco::addProps() {
  backdrop(this, "cakeMix/bg-p-2.png");
  for (engine::Vec2 place : kShelves) {
    engine::Sprite* shelf = engine::Sprite::create("cakeDeco/stand 2.png");
    shelf->setPosition(place);
    addChild(shelf, 0);
  }
  // Coming back, the player finds the cake as they left it, as every later scene shows it;
  // before any candle was chosen it stands with the list's first.
  PartyCake::Choices shown = PartyCake::storedChoices();
  // Zero stands for no candle chosen yet. Only the local copy is changed, so showing the first
  // candle does not store it as the player's choice.
  if (shown.candle == 0) shown.candle = 1;
  cake.buildOn(this, kCakePosition, 1, 0, shown);
  // Each preview starts with the picture of choice 1; applyChoice passes the chosen picture when
  // it flies.
  for (Part part : kParts)
    previews_[static_cast<size_t>(part)].addTo(this, PartyCake::pictureOf(part, 1), kPreviewZ);
}

void GamePlaySceneCakeDeco::applyChoice(int kind, int choice) {
  const Part part = partOfList(kind);
  playEffect("sounds/cakeDeco/applying-every-thing.mp3", false);
  // Stored before the flight, so the choice is kept even if the player leaves before the preview
  // lands.
  PartyCake::store(part, choice);
  // The part and choice are captured by value because the callback outlives this call.
  previews_[static_cast<size_t>(part)].fly(PartyCake::pictureOf(part, choice), kPreviewLanding,
                                           [this, part, choice] { putOnCake(part, choice); });
}

void GamePlaySceneCakeDeco::putOnCake(Part part, int choice) {
  if (part == Part::Candle) playEffect("sounds/cakeDeco/at-last.mp3", false);
  cake.replace(part, choice);
  stageProgress.cue();
}
