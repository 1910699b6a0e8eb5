/*
 * Plays a greeting as one timed sequence that init starts, while the walk to the counter and the
 * background sounds begin only when the entering transition has finished. Both parts act on the
 * same two characters: the greeting triggers their speaking animations, the walk moves their nodes
 * and sets their idle ones. The menu is usable throughout, and one handler serves both of its
 * buttons, telling them apart by the sender.
 */
#include "scenes/GamePlaySceneShop.h"

#include "app/PlacedSprite.h"
#include "app/TopMask.h"
#include "app/exitMenu.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/MainMenu.h"

namespace {

constexpr engine::Vec2 kCentre{320, 480};

// Gives the sequence a maker instead of a finished action, so each scaling is created by the
// sequence itself.
engine::SequenceBuilder::ActionMaker scaleTo(double seconds, float scale) {
  return [seconds, scale] { return engine::ScaleTo::create(seconds, scale); };
}

}  // namespace

bool GamePlaySceneShop::init() {
  if (!loadAd::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  makeMenu();
  addShop();
  greet();
  setTouchEnabled(true);
  setSwallowsTouches(true);
  exitMenu::addTo(this, nullptr);
  TopMask::addTo(this);
  return true;
}

void GamePlaySceneShop::makeMenu() {
  const auto pressed = [this](engine::MenuItem* item) { eventHandler(item); };
  homeButton = engine::MenuItemImage::create("home.png", "home.png", pressed);
  homeButton->setPosition(80, 60);
  nextButton = engine::MenuItemImage::create("next.png", "next.png", pressed);
  nextButton->setPosition(560, 60);
  shopMenu = engine::Menu::create({homeButton, nextButton});
  soundButton.addTo(shopMenu, {76, 140});
  shopMenu->setPosition(0, 0);
  addChild(shopMenu, 4);
}

// The last arguments set the depth: character B (1) stands behind the counter (2) and character A
// (3) in front of it, while the speech bubble (6) covers even the menu (4).
void GamePlaySceneShop::addShop() {
  background = addSprite(this, "shop/bg.png", kCentre, 0);
  characterA = CharacterRig::load("Skeleton.csb");
  characterA.placeOn(this, {449, 320}, 0.25f, 3);
  characterA.loop("mainMenu");
  characterB = CharacterRig::load("Skeleton1.csb");
  characterB.placeOn(this, {100.04f, 550}, 0.25f, 1);
  characterB.loop("mainMenu");
  counter = addSprite(this, "shop/front-counter.png", kCentre, 2);
  speechBubble = addSprite(this, "shop/pop-up-2.png", {274, 376}, 6);
  // At scale 0 the bubble is invisible until the greeting lets it grow.
  speechBubble->setScale(0);
}

// The sequence runs on the scene but scales the bubble, so voice, lips and bubble keep one common
// clock. A changed wait shifts everything after it, including the shake of the next button at the
// end.
void GamePlaySceneShop::greet() {
  runAction(engine::SequenceBuilder()
                .wait(kBubbleDelay)
                .call([this] {
                  playEffect("sounds/shop/popup-boy.mp3", false);
                  characterA.playOnce("lipsAnim");
                })
                .run(speechBubble, scaleTo(3, 1))
                .wait(3.25)
                .run(speechBubble, scaleTo(1, 0))
                .wait(2)
                .call([this] {
                  characterB.playOnce("welcomeNote");
                  playEffect("sounds/shop/popup-girl.mp3", false);
                  // One sprite serves both speeches. Its picture is changed after the 1 s shrink
                  // and a further wait, while the bubble has no size and the swap cannot be seen.
                  changeTexture(speechBubble, "shop/pop-up-1.png");
                })
                .run(speechBubble, scaleTo(3, 1))
                .wait(3.25)
                .run(speechBubble, scaleTo(1, 0))
                .wait(1.25)
                .call([this] {
                  characterA.loop("nickAnim");
                  shakeNode(nextButton, 7, 0, 0.3f);
                })
                .build());
}

void GamePlaySceneShop::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  playEffect("sounds/shop/taking-step.mp3", false);
  characterB.playOnce("welcomeNote");
  walkIn();
  // The two sounds take turns: the first comes at 5 s and the second at 15 s, and each then
  // returns every 15 s.
  runAction(engine::SequenceBuilder()
                .wait(5)
                .call([this] { playEffect("sounds/packing/6.mp3", false); })
                .wait(10)
                .call([this] { playEffect("sounds/packing/5.mp3", false); })
                .forever());
  soundButton.onSceneEntered();
}

void GamePlaySceneShop::walkIn() {
  // A rig without a node is left out of the walk, though its animation calls are still made.
  if (characterB.node) {
    // A round lasts 7 s: 1 s of walking, 1 s of rest, then the breathing and 5 s more. MoveTo has
    // a fixed target, so from the second round on the character is already there and only the
    // breathing repeats.
    characterB.node->runAction(
        engine::SequenceBuilder()
            .then(engine::EaseCubicActionInOut::create(engine::MoveTo::create(1, {200, 550})))
            .wait(1)
            .call([this] { characterB.playOnce("Breathing"); })
            .wait(5)
            .forever());
  }
  if (characterA.node) {
    // The wait equals the length of character B's walk, so this one sets out as the other arrives.
    characterA.node->runAction(
        engine::SequenceBuilder()
            .wait(1)
            .then(engine::EaseCubicActionInOut::create(engine::MoveTo::create(1, {389, 320})))
            .build());
  }
  characterA.loop("nickAnim");
}

// The shop takes every touch so nothing under it reacts; a touch does nothing here.
bool GamePlaySceneShop::onTouchBegan(engine::Touch&) {
  return true;
}

void GamePlaySceneShop::eventHandler(engine::MenuItem* sender) {
  // Any sender other than the next button counts as home.
  const bool next = sender == nextButton;
  // Leaving is tried first: if it is refused, the button stays enabled and neither sound nor
  // squash follows.
  if (!leaveScene(next ? GamePlaySceneSelection::kClassName : MainMenu::kClassName)) return;
  sender->setEnabled(false);
  playEffect("sounds/selection.mp3", false);
  if (!next) return;
  // The squash takes 0.45 s in all and ends at normal scale.
  nextButton->runAction(engine::SequenceBuilder()
                            .then(engine::ScaleTo::create(0.2, 0.9f, 1.1f))
                            .then(engine::ScaleTo::create(0.15, 1.1f, 0.9f))
                            .then(engine::ScaleTo::create(0.1, 1.0f, 1.0f))
                            .build());
}
