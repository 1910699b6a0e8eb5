/*
 * Creates the lasting parts of a menu scene in init, attaches them in onEnter and starts the walk
 * and the title's drop once the transition has finished. The background, water and menu have no
 * parent between the first two stages, so the members have to keep them until then. init also
 * stores flags and sends a message that hides the ad; leaving for the shop reverses the main-menu
 * flag and asks for the ad again. Touches beside the buttons move a particle burst and the
 * characters' gaze, while button presses meet in one handler.
 */
#include "scenes/MainMenu.h"

#include "app/StoppedParticle.h"
#include "app/TopMask.h"
#include "app/mainAd.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/actions/Waves3D.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/services/UrlOpener.h"
#include "promo/SendMessageWithParams.h"
#include "scenes/GamePlaySceneShop.h"

namespace {

constexpr engine::Vec2 kCentre{320, 480};
constexpr engine::Vec2 kPlayPosition{76, 292};
constexpr const char* kPlayFront = "mainMenu/pFront.png";
constexpr const char* kBubbleImage = "scenes/mainMenu/5.png";

// Half the node's own unscaled size, which is the place that centres a child on it: a node of 100
// by 60 gives {50, 30}.
engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return {size.width / 2, size.height / 2};
}

}  // namespace

bool MainMenu::init() {
  if (!loadAd::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  background = engine::Sprite::create("mainMenu/bg.png");
  waterSprite = engine::Sprite::create("mainMenu/bg-water.png");
  waterGrid = engine::GridNode::create();
  waterGrid->setPosition(526, 456);
  // The waves act on the grid node, so only what hangs under it ripples, which is the water sprite
  // added in addKitchen.
  waterGrid->runAction(engine::RepeatForever::create(engine::Waves3D::create(3, {100, 100}, 4, 6)));
  characters.load();
  makeButtons();

  tapParticle = addStoppedParticle(this, "particles/littleExp.plist", kCentre, 13);
  TopMask::addTo(this);

  StoredKeys::kBannerAllowed.write(true);
  // The menu does not exist for the panel yet, so it never switches the buttons off.
  mainAd* panel = mainAd::createmainAd(nullptr, this);
  StoredKeys::kIsAdShowing.write(false);
  // Stays true until leaveForTheShop clears it, just as the hideAd below is answered there by
  // showAd.
  StoredKeys::kIsOnMain.write(true);
  SendMessageWithParams("hideAd", nullptr);
  stretchBack(this);
  if (panel) addChild(panel, 30);
  return true;
}

void MainMenu::makeButtons() {
  const auto pressed = [this](engine::MenuItem* item) { eventHandler(item); };
  engine::MenuItemImage* play =
      engine::MenuItemImage::create("mainMenu/play_btn.png", "mainMenu/play_btn.png", pressed);
  engine::MenuItemImage* moreFun =
      engine::MenuItemImage::create("mainMenu/more_fun.png", "mainMenu/more_fun.png", pressed);
  // The menu is filled here but joins the scene only in placeButtons. The two item members set
  // below are also what eventHandler compares the sender with.
  menuMenu = engine::Menu::create({moreFun, play});
  soundButton.addTo(menuMenu.get(), {250, 140});
  playButton = play;
  moreFunButton = moreFun;
}

// All children are attached before the base call, so they are in place when the base class enters.
// The method expects one entry per scene object, since it creates the table, cake and title anew
// whenever it runs.
void MainMenu::onEnter() {
  addKitchen();
  addBubbles();
  characters.addTo(this);
  addCake();
  addTitle();
  placeButtons();
  loadAd::onEnter();
  soundButton.onSceneEntered();
  setTouchEnabled(true);
}

void MainMenu::addKitchen() {
  background->setPosition(kCentre);
  addChild(background.get(), 0);
  waterGrid->addChild(waterSprite.get(), 0);
  // The grid hangs on the background and not on the scene, so its position 526, 456 is a point of
  // the picture and moves along with it.
  background->addChild(waterGrid.get(), 0);
}

void MainMenu::addBubbles() {
  engine::ParticleSystem* bubbles = engine::ParticleSystem::create("scenes/Effects/bubble.plist");
  if (!bubbles) return;
  bubbles->setTexture(engine::TextureCache::instance().addImage(kBubbleImage));
  bubbles->setPosition(kCentre);
  // Equal start and end sizes keep a particle from growing or shrinking during its life.
  bubbles->setStartSize(100);
  bubbles->setEndSize(100);
  addChild(bubbles, 0);
  bubbleParticle = bubbles;

  // Every ten seconds a bunch of balloons drifts up in place of the bubbles, then pops back.
  engine::WeakHandle<engine::ParticleSystem> handle = bubbles;
  // Makes the callback for one step: it swaps the texture and then calls the given emission
  // method, or none for nullptr. The handle is asked again at each step, because the particles may
  // be gone by then.
  const auto show = [handle](const char* image, void (engine::ParticleSystem::*emission)()) {
    return [handle, image, emission] {
      engine::ParticleSystem* particle = handle.get();
      if (!particle) return;
      particle->setTexture(engine::TextureCache::instance().addImage(image));
      if (emission) (particle->*emission)();
    };
  };
  // The swaps come at 5, 6, 7 and 8 s and the bubbles return at 9 s, where the round starts again.
  // Emission stops with the second balloon, so the later pictures only change particles already in
  // the air, until the reset starts new ones.
  runAction(engine::SequenceBuilder()
                .wait(5)
                .call(show("scenes/mainMenu/balloon-1.png", nullptr))
                .wait(1)
                .call(show("scenes/mainMenu/balloon-2.png", &engine::ParticleSystem::stopSystem))
                .wait(1)
                .call(show("scenes/mainMenu/balloon-3.png", nullptr))
                .wait(1)
                .call(show("scenes/mainMenu/balloon-4.png", nullptr))
                .wait(1)
                .call(show(kBubbleImage, &engine::ParticleSystem::resetSystem))
                .forever());
}

void MainMenu::addCake() {
  engine::Sprite* table = engine::Sprite::create("mainMenu/table.png");
  table->setPosition(320, 102);
  addChild(table, 1);
  tableSprite = table;

  engine::Sprite* cake = engine::Sprite::create("mainMenu/cake.png");
  cake->setPosition(220, 164);
  cake->setScale(0.75f);
  addChild(cake, 1);
  engine::Sprite* topping = engine::Sprite::create("mainMenu/anim/0.png");
  // In the cake's coordinates: as its child, the topping also takes on the scale of 0.75.
  topping->setPosition(268, 342);
  cake->addChild(topping);
  engine::WeakHandle<engine::Node> frames = topping;
  // The call stands before the wait, so the topping moves at once and then every 2 s.
  cake->runAction(engine::SequenceBuilder()
                      .call([frames] {
                        if (engine::Node* node = frames.get())
                          playAnimation(node, 2, "mainMenu/anim/", 1.0f, 1, false);
                      })
                      .wait(2)
                      .forever());
}

void MainMenu::addTitle() {
  engine::Sprite* title = engine::Sprite::create("mainMenu/title.png");
  // Waits high up until dropTitle brings it down to y 810 at the same x.
  title->setPosition(208, 1150);
  title->setScale(0.85f);
  addChild(title, 1);
  titleSprite = title;
  if (engine::ParticleSystem* twinkles =
          engine::ParticleSystem::create("scenes/Effects/title.plist")) {
    twinkles->setPosition(centreOf(title));
    title->addChild(twinkles);
  }
}

void MainMenu::placeButtons() {
  engine::MenuItemImage* play = playButton;
  play->setPosition(kPlayPosition);
  engine::Sprite* front = engine::Sprite::create(kPlayFront);
  front->setPosition(centreOf(play));
  play->addChild(front);

  engine::MenuItemImage* moreFun = moreFunButton;
  moreFun->setPosition(578, 82);
  // The turns of 10, -20 and 10 degrees add up to zero, so the button does not creep round however
  // often the swing repeats.
  moreFun->runAction(
      engine::RepeatForever::create(engine::EaseCircleActionInOut::create(engine::Sequence::create(
          {engine::RotateBy::create(0.2, 10), engine::RotateBy::create(0.4, -20),
           engine::RotateBy::create(0.2, 10), engine::DelayTime::create(2)}))));

  // A second picture of the play button at the same place, one level above the menu (4 over 3) and
  // hidden. leaveForTheShop shows it in place of the real button and squashes it.
  engine::Sprite* pressed = engine::Sprite::create("mainMenu/play-btn - Copy.png");
  pressed->setPosition(kPlayPosition);
  pressed->setVisible(false);
  engine::Sprite* pressedFront = engine::Sprite::create(kPlayFront);
  pressedFront->setPosition(centreOf(pressed));
  pressed->addChild(pressedFront);
  addChild(pressed, 4);
  playPressedImage = pressed;

  menuMenu->setPosition(0, 0);
  addChild(menuMenu.get(), 3);
}

void MainMenu::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  characters.walkIn();
  // The first laugh comes at 6 s and the next ones every 16 s, the sum of both waits.
  runAction(engine::SequenceBuilder()
                .wait(6)
                .call([this] { playEffect("sounds/boy-laugh.mp3", false); })
                .wait(10)
                .forever());
  dropTitle();
}

void MainMenu::dropTitle() {
  engine::Sprite* title = titleSprite;
  if (!title) return;
  // The bobbing is created by a function once the drop is through. It uses relative moves that
  // cancel out after 4 s (-5, 10, -5 across and 5, -10, 5 up), so the title hovers around 208, 810
  // without drifting.
  title->runAction(
      engine::SequenceBuilder()
          .then(engine::EaseCubicActionInOut::create(engine::MoveTo::create(0.4, {208, 810})))
          .run(title,
               [] {
                 return engine::SequenceBuilder()
                     .then(engine::MoveBy::create(1, {-5, 5}))
                     .then(engine::MoveBy::create(2, {10, -10}))
                     .then(engine::MoveBy::create(1, {-5, 5}))
                     .forever();
               })
          .build());
}

bool MainMenu::onTouchBegan(engine::Touch& touch) {
  // Burst and characters are placed in the scene, so both need the touch in its coordinates and
  // share the one converted point.
  const engine::Vec2 point = convertToNodeSpace(touch.location);
  if (engine::ParticleSystem* burst = tapParticle) {
    burst->setPosition(point);
    burst->resetSystem();
  }
  characters.lookAt(point);
  // Accepting the touch is what lets the move and end handlers follow it.
  return true;
}

void MainMenu::onTouchMoved(engine::Touch& touch) {
  characters.lookAt(convertToNodeSpace(touch.location));
}

void MainMenu::onTouchEnded(engine::Touch&) {
  characters.lookAhead();
}

// A touch taken away (a system dialog, say) must not leave the pupils leaning either.
void MainMenu::onTouchCancelled(engine::Touch&) {
  characters.lookAhead();
}

void MainMenu::eventHandler(engine::MenuItem* sender) {
  // Ends what runs on the scene itself, the balloon round and the laugh, for either button.
  // Actions on the title, cake and water belong to those nodes and go on.
  stopAllActions();
  // Has to come before the click sound, which it would otherwise cut off.
  stopAllEffect();
  playEffect("sounds/selection.mp3", false);
  if (sender == moreFunButton) {
    engine::openUrl(kMakerPage);
  } else if (sender == playButton) {
    leaveForTheShop();
  }
}

void MainMenu::leaveForTheShop() {
  engine::MenuItemImage* play = playButton;
  engine::Sprite* pressed = playPressedImage;
  play->stopAllActions();
  play->setVisible(false);
  pressed->setVisible(true);
  // Rules out a second press or a touch during the 0.45 s of the squash, after which the scene
  // changes.
  removeAllListeners();
  play->setEnabled(false);
  pressed->runAction(engine::SequenceBuilder()
                         .then(engine::ScaleTo::create(0.2, 0.9f, 0.95f))
                         .then(engine::ScaleTo::create(0.15, 0.8f, 0.6f))
                         .then(engine::ScaleTo::create(0.1, 0.95f))
                         .call([this] {
                           // Runs when the squash is over: the flag and the ad message are settled
                           // before the change of scene is requested.
                           loadBannerAd(this);
                           StoredKeys::kIsOnMain.write(false);
                           SendMessageWithParams("showAd", nullptr);
                           leaveScene(GamePlaySceneShop::kClassName);
                         })
                         .build());
}
