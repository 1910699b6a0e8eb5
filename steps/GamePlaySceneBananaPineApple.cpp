/*
 * Sets the table for the fruit topping and turns touches into picking, carrying and dropping.
 * Sprites that appear later are created at the start with opacity 0, and the stages reveal them. A
 * touch either picks a tool, taps the knife or takes the topping whose turn it is from the bowl;
 * moving carries the held thing until it meets hintHand, which counts as the drop. Lifting the
 * finger matters only if something is still held, and then it goes back.
 */
#include "steps/GamePlaySceneBananaPineApple.h"

#include <string>

#include "engine/scene/Sprite.h"

namespace {

// The order is that of the tool accessors: board, banana, knife, bowl, pineapple. Moving an entry
// moves that tool's button.
constexpr engine::Vec2 btnPos6[] = {{70, 690}, {70, 532}, {572, 678}, {572, 530}, {84, 394}};
constexpr const char* kPieceFolder = "bananaPineApple/change 2/";
// Waits right of the picture at the height the cake keeps when bringCake slides it to x 420.
constexpr engine::Vec2 kCakeOffStage{892, 280};
// Measured inside the cake and matched by index with kToppingImages. The strawberry picture comes
// twice because it goes on as two layers, at heights 154 and 229.
constexpr engine::Vec2 kToppingPlaces[] = {{153, 154}, {153, 229}, {140, 208}, {146, 228}};
constexpr const char* kToppingImages[] = {"lower-layer-stb.png", "lower-layer-stb.png",
                                          "pineapple.png", "bananan.png"};
// The stages return the bowl to a constant of the same name and value, so the two have to change
// together.
constexpr engine::Vec2 kBowlPlace{92, 166};
// Measured inside the bowl. offerBowlPiece puts the pieces back at its own copy of these places.
constexpr engine::Vec2 kPiecePlaces[] = {{101, 106}, {98, 104}, {102, 104}};
constexpr const char* kPieceImages[] = {"stb-in-empty-bowl.png", "pineapple-in-empty-bowl.png",
                                        "banana-in-empty-bowl.png"};

}  // namespace

const StepSceneDescription GamePlaySceneBananaPineApple::kDescription{
    .className = kClassName,
    .toolFolder = "bananaPineApple/buttons/",
    .toolSlots = btnPos6,
    .toolHomes = {},
    .listKinds = {},
    .bookFile = "completionBook.csb",
    .bookAnimation = "completionAnim",
    .closingLine = "sounds/lastPopups/4.mp3",
    .startVoice = "sounds/bananaPineApple/speaking/start.mp3",
    .idlePromptA = "sounds/packing/1.mp3",
    .idlePromptB = "sounds/packing/2.mp3",
    .soundButtons = {160, 60},
    .nextScene = StepSceneNames::kCakeDeco,
    .hintHand = {333.3f, 216},
    .completionSounds = {.popupAtClose = false},
    .bookBoardChild = "bg",
    .bookBoardImage = "bananaPineApple/board/bg.png",
};

GamePlaySceneBananaPineApple::GamePlaySceneBananaPineApple() : StepScene(kDescription) {}

engine::Sprite* GamePlaySceneBananaPineApple::addHidden(engine::Node* parent, const char* image,
                                                        engine::Vec2 position) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setPosition(position);
  // Hidden by opacity, so setOpacity(255) is what reveals it. A child keeps its own zero when its
  // parent is shown, which is why the cake can come in bare.
  sprite->setOpacity(0);
  parent->addChild(sprite, 0);
  return sprite;
}

void GamePlaySceneBananaPineApple::addBackdrop() {
  engine::Sprite* wall = engine::Sprite::create("cakeMix/bg-p-1.png");
  wall->setPosition(320, 480);
  addChild(wall, 0);
}

void GamePlaySceneBananaPineApple::addProps() {
  for (const char* image : {"cakeMix/bg-p-2.png", "bananaPineApple/btn-stand.png"}) {
    engine::Sprite* part = engine::Sprite::create(image);
    part->setPosition(320, 480);
    addChild(part, 0);
  }
  cuttingBoard = addHidden(this, "mixing/cutting-borad.png", {398, 178});
  cake = addHidden(this, "bananaPineApple/change 2/cake-look.png", kCakeOffStage);
  // Toppings are children of the cake and travel with it. The joined path is a temporary string
  // that lives until addHidden has returned, so passing its c_str is fine.
  for (size_t i = 0; i < cakeToppings.size(); ++i)
    cakeToppings[i] =
        addHidden(cake, (kPieceFolder + std::string(kToppingImages[i])).c_str(), kToppingPlaces[i]);
  bowl = addHidden(this, "bananaPineApple/change 2/empty-bowl.png", kBowlPlace);
  for (size_t i = 0; i < bowlPieces.size(); ++i)
    bowlPieces[i] =
        addHidden(bowl, (kPieceFolder + std::string(kPieceImages[i])).c_str(), kPiecePlaces[i]);
  // The three places are for the whole fruit, the first slice and the second slice, in that order.
  addFruit(kBanana, "bananaPineApple/banana/", {{{360, 192}, {354, 142}, {412, 142}}});
  addFruit(kPineapple, "bananaPineApple/pineapple/", {{{404, 268}, {464, 228}, {432, 148}}});
}

void GamePlaySceneBananaPineApple::addFruit(FruitPass fruit, const char* folder,
                                            std::array<engine::Vec2, 3> places) {
  const std::string prefix = folder;
  fruits[fruit] = {addHidden(this, (prefix + "1.png").c_str(), places[0]),
                   addHidden(this, (prefix + "slice-1.png").c_str(), places[1]),
                   addHidden(this, (prefix + "slice-2.png").c_str(), places[2])};
}

// Tried in the order they are used; only the one the stage waits for reacts. A topping in
// the bowl is picked by a touch anywhere, as a small child would reach for it.
void GamePlaySceneBananaPineApple::touchDown(engine::Vec2 point) {
  // The branches exclude each other, so their order decides who gets a touch. While the knife
  // waits for a cut, a touch that misses the board, banana and knife tools ends at the knife, even
  // when the tap does not count.
  if (boardTool().isTouched(point)) {
    pickTool(boardTool(), "sounds/strawberry/speaking/tray.mp3", hintHand);
  } else if (bananaTool().isTouched(point)) {
    pickTool(bananaTool(), "sounds/strawberry/speaking/apply-banana.mp3", hintHand);
  } else if (knifeTool().isTouched(point)) {
    pickTool(knifeTool(), "sounds/bananaPineApple/selection-things.mp3", hintHand);
  } else if (knife.cutReady()) {
    // The first cut clicks with its chop, the later ones as they are tapped.
    if (knife.tap(point) && knife.cutsMade() > 1) playEffect("sounds/sel_2.mp3", false);
  } else if (bowlTool().isTouched(point)) {
    pickTool(bowlTool(), "sounds/bananaPineApple/applying-every-thing.mp3", hintHand);
  } else if (pineappleTool().isTouched(point)) {
    pickTool(pineappleTool(), "sounds/bananaPineApple/speaking/apply-pineapple.mp3", hintHand);
  } else if (bowlTurn != kNoTurn && !bowlPieceHeld) {
    // The point is not looked at: any touch that got this far takes the topping. With kNoTurn, as
    // between two toppings, it does nothing.
    pickBowlPiece();
  }
  // Also runs when this touch picked nothing; heldTool is then null and no layer changes.
  if (ToolSlot* tool = heldTool()) reorderChild(tool->sprite(), 3);
}

ToolSlot* GamePlaySceneBananaPineApple::heldTool() {
  // Returns the first held slot, which relies on one tool being held at a time.
  for (ToolSlot& tool : toolSlots)
    if (tool.held) return &tool;
  return nullptr;
}

// A drop counts as soon as the held thing touches the hand; no lift is needed.
void GamePlaySceneBananaPineApple::touchMove(engine::Vec2 point) {
  if (bowlPieceHeld) {
    engine::Sprite* piece = currentBowlPiece();
    // The piece is a child of the bowl, so the touch goes from scene to world and from there into
    // the bowl's own space. Using the point directly would shift the piece by the bowl's position.
    piece->setPosition(bowl->convertToNodeSpace(convertToWorldSpace(point)));
    if (getChildRect(bowl, piece).intersectsRect(hintHand->boundingBox())) dropBowlPiece();
  } else if (ToolSlot* tool = heldTool()) {
    tool->follow(point);
    // drop clears held, so further moves of the same touch neither carry nor drop the tool again.
    if (tool->meets(hintHand->boundingBox())) drop(*tool);
  }
}

void GamePlaySceneBananaPineApple::touchUp(engine::Vec2) {
  if (ToolSlot* tool = heldTool()) {
    returnToolToSlot(*tool, hintHand, 0);
  } else if (bowlPieceHeld) {
    playEffect("sounds/tick-sound.mp3", false);
    bowlPieceHeld = false;
    hintHand->setVisible(false);
    // bowlTurn is unchanged because only a drop clears it, so the same topping goes back to its
    // place and starts pulsing again.
    offerBowlPiece(bowlTurn);
  }
}
