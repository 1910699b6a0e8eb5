/*
 * Sets up the eating scene with nearly everything it will need already in place but unseen. The
 * room and the cake are rebuilt from stored choices; the box, dishes and food wait at opacity 0,
 * at scale 0, off the screen or invisible. The stages later reveal these members instead of
 * creating sprites, so each has to exist before the first touch. invite() is their common way to
 * open the next side order.
 */
#include "steps/GamePlaySceneEat.h"

#include "app/PlacedSprite.h"
#include "engine/scene/Sprite.h"
#include "scenes/GamePlaySceneSnapShot.h"

namespace {

// Seven orders share two places on the shelf: even slots lie in the upper one, odd slots in the
// lower. Orders from slot 2 on therefore have to stay hidden until the pair before them is gone.
constexpr engine::Vec2 btnPos11[] = {{58, 766}, {64, 638}, {58, 766}, {64, 650},
                                     {58, 766}, {64, 638}, {58, 766}};
constexpr engine::Vec2 kBox{324, 271.5f};
constexpr engine::Vec2 kDishPlaces[GamePlaySceneEat::kDishes] = {
    {82, 186}, {216, 198}, {568, 272}, {530, 256}, {420, 188}, {318, 178}};
constexpr engine::Vec2 kCakePosition{320, 260};
// One below kFrontZ, so the lid covers the cake and the dishes stand in front of it.
constexpr int kCakeZ = 10;

}  // namespace

const StepSceneDescription GamePlaySceneEat::kDescription{
    .className = kClassName,
    .toolFolder = "eat/side oder/grid/",
    .toolSlots = btnPos11,
    .listKinds = {},
    .bookFile = nullptr,
    .bookAnimation = nullptr,
    .closingLine = "sounds/lastPopups/9.mp3",
    .startVoice = nullptr,
    .idlePromptA = "sounds/packing/0.mp3",
    .idlePromptB = "sounds/packing/6.mp3",
    .soundButtons = {176, 60},
    .nextScene = GamePlaySceneSnapShot::kClassName,
    .hintHand = {333.3f, 216},
    .hintHandZ = kFrontZ,
    .firstToolPulse = kSlowPulse,
    .cookPosition = {329.77f, 564.45f},
    .cookScale = 0.2f,
    .dressesCook = false,
    .toolbarZ = 12,
    .paysCoins = false,
    .completes = false,
    .completionZ = 13,
};

void GamePlaySceneEat::addBackdrop() {
  room.addWalls(this);
}

void GamePlaySceneEat::addProps() {
  room.addBird(this);
  sideOrderPanel = addSprite(this, "eat/grid.png", {72, 712}, 0);
  room.addGuest(this, {0, 0});
  room.guest.loop("nickAnim");
  touchRouting.addEyes(&room.guestEyeLens);
  room.addDecorations(this);
  room.decorateFromStoredChoices();
  cake.buildOn(this, kCakePosition, 1, kCakeZ, PartyCake::storedChoices());
  // Built now but hidden; openBox() shows it once the lid has finished opening.
  cake.body()->setVisible(false);
  addBoxAndDishes();
  addEatingItems();
}

void GamePlaySceneEat::addBoxAndDishes() {
  boxBack = addSprite(this, "packing/box parts/box-back-part.png", kBox, 0);
  boxBack->setOpacity(0);
  boxLid = addSprite(this, "eat/box parts/anim/0.png", kBox, kFrontZ);
  boxLid->setOpacity(0);
  for (int k = 0; k < kDishes; ++k) {
    // Dish k belongs to the order in slot k + 1, because slot 0 brings the box: serveDish(4) shows
    // sideDishes[3].
    sideDishes[k] =
        addSprite(this, "eat/side oder/" + std::to_string(k) + ".png", kDishPlaces[k], kFrontZ);
    sideDishes[k]->setOpacity(0);
  }
}

void GamePlaySceneEat::addEatingItems() {
  // Off the right edge until the side orders are all on the table.
  eatButton = addSprite(this, "eat/tap--to-eat-btn.png", {856, 854}, kFrontZ);
  eatItems[0] = addSprite(this, "eat/eatingItems/0.png", {76, 166}, kFrontZ);
  eatItems[1] = addSprite(this, "eat/eatingItems/1.png", {320, 166}, kFrontZ + 1);
  // eat() sets an item to full size just before its flight, and the bite shrinks it to nothing
  // again.
  for (engine::Sprite* item : eatItems) item->setScale(0);
  eatSpoon = addSprite(this, "eat/eatingItems/spoon-2.png", {518, 596}, kFrontZ);
  eatSmallDish = addSprite(this, "eat/side oder/2.png", {518, 496}, kFrontZ);
  for (engine::Sprite* carried : {eatSpoon, eatSmallDish}) {
    carried->setScale(0.75f);
    carried->setOpacity(0);
  }
  photoFrame = addSprite(this, "frame.png", {320, 480}, kFrontZ);
  // hideForPhoto() turns it on, so the frame is seen in the photo and not during play.
  photoFrame->setVisible(false);
}

// Only the box and the first dish show at first; the box is ordered first.
void GamePlaySceneEat::toolsPlaced() {
  for (int slot = 2; slot < kSideOrders; ++slot) toolSlots[slot].sprite()->setVisible(false);
}

void GamePlaySceneEat::invite(int slot, float pulseTime) {
  ToolSlot& order = toolSlots[slot];
  // The order may still be hidden or may already lie on the shelf unpickable, as slot 3 does while
  // slot 2 is served; this call covers both cases.
  order.sprite()->setVisible(true);
  order.mayBePicked = true;
  order.pulse(pulseTime);
}
