/*
 * Sets up what the step scenes have in common from a description, and passes touches and menu taps
 * on. init() makes the pieces in a fixed order and calls the step's hooks in between, so a hook
 * can rely only on what was made before it. After that, each touch goes to the shared routing
 * first and to the step's own touch hook second, both in the scene's coordinates. The description
 * is held by reference and must outlive the scene.
 */
#include "steps/StepScene.h"

#include <string>

#include "app/Coins.h"
#include "app/TopMask.h"
#include "app/exitMenu.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "steps/HomeAndNext.h"
#include "steps/IdleVoiceLoop.h"

namespace {

constexpr float kCoinsScale = 0.85f;

}  // namespace

StepScene::StepScene(const StepSceneDescription& description)
    : board(this, description.listKinds,
            [this](int kind, int choice) { applyChoice(kind, choice); }),
      description_(description) {}

bool StepScene::init() {
  if (!loadAd::init()) return false;
  // Comes before the frame makes its own sprites, so that their textures are not the ones dropped.
  engine::TextureCache::instance().removeAllTextures();
  if (description_.paysCoins) addCoins();
  // Runs before the cook is dressed from stored choices, so whatever a step resets here is already
  // reset when they are read.
  startFresh();
  if (description_.completes)
    completion.addTo(this, description_.bookFile, description_.completionZ);
  else
    completion.addBursts(this, description_.completionZ);
  if (description_.bookBoardChild)
    completion.paintBoard(description_.bookBoardChild, description_.bookBoardImage);
  // Both branches above make the explosion, so stages have their burst even in a step without a
  // reward.
  stageProgress.setBurst(completion.explosionBurst);
  toolbar.addTo(
      this, description_, [this](engine::MenuItem* item) { eventHandler(item); },
      [this](engine::MenuItem* item) { loadLeftScrollView(item); });
  setUpToolbar();
  loadInterAd(this, nullptr);
  addBackPart();
  addBackdrop();
  if (description_.showsCook) {
    cook.addTo(this, description_.cookZ, description_.cookPosition, description_.cookScale);
    if (description_.dressesCook) cook.dressFromStoredChoices();
    touchRouting.addEyes(&cook.eyeLens);
  }
  addProps();
  addToolSlots();
  hintHand = makeHintHand(description_.hintHand, description_.hintHandZ);
  cook.breathe();
  // Only the first tool is opened here; StageProgress::finish() opens the following one when a
  // stage ends. A step may have no tools at all.
  if (!toolSlots.empty()) {
    toolSlots.front().mayBePicked = true;
    toolSlots.front().pulse(description_.firstToolPulse);
  }
  toolsPlaced();
  touchRouting.setSparkle(completion.touchSparkle);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  // The toolbar has to exist by now, since its menu may be handed to the dialog.
  exitMenu::addTo(this, description_.exitDialogTakesMenu ? toolbar.toolbarMenu : nullptr);
  TopMask::addTo(this);
  return true;
}

void StepScene::addCoins() {
  coinsLayer = Coins::createCoins();
  // coinsLayer is then null, which the reward allows for by checking the coins before it pays.
  if (!coinsLayer) return;
  addChild(coinsLayer, description_.coinsZ);
  coinsLayer->setLevel(1);
  coinsLayer->setScale(kCoinsScale);
  coinsLayer->setBucketPosition(description_.basket);
}

// The window at the back of every kitchen, with snow falling past it.
void StepScene::addBackPart() {
  engine::Sprite* window = engine::Sprite::create("cleaning/bg-back-part.png");
  window->setPosition(79, 758);
  addChild(window, 0);
  if (engine::ParticleSystem* snow = engine::ParticleSystem::create("Effects/snow.plist")) {
    const engine::Size size = window->contentSize();
    // The snow is a child of the window, so this is in the window's space: a third of the way
    // across, at its top edge. A window 300 wide would put it at x 150 - 50 = 100.
    snow->setPosition(size.width / 3, size.height);
    window->addChild(snow, 1);
  }
}

void StepScene::addToolSlots() {
  const std::span<const engine::Vec2> slots = description_.toolSlots;
  // With the room reserved, the vector does not grow in the loop and the slots already made are
  // not moved.
  toolSlots.reserve(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    toolSlots.emplace_back(this, description_.toolFolder + std::to_string(i) + ".png", slots[i]);
    toolSlots.back().putInSlot(kToolZ);
    // The homes are read with the same index as the slots, so a list that is not empty needs an
    // entry for every tool.
    if (!description_.toolHomes.empty())
      toolSlots.back().setHome(description_.toolHomes[i].image, description_.toolHomes[i].position);
  }
}

// The hand starts hidden and shakes all the while; pickTool() shows it and returnToolToSlot()
// hides it again.
engine::Sprite* StepScene::makeHintHand(engine::Vec2 position, int z) {
  engine::Sprite* hand = engine::Sprite::create("scenes/hand.png");
  hand->setPosition(position);
  hand->setVisible(false);
  addChild(hand, z);
  shakeNode(hand, 0, 2, 0.3f);
  return hand;
}

// The voice and the idle prompts wait for this call, so they do not start while the scene is still
// coming in.
void StepScene::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  if (description_.startVoice) playEffect(description_.startVoice, false);
  IdleVoiceLoop::run(this, description_.idlePromptA, description_.idlePromptB);
  toolbar.soundButton.onSceneEntered();
}

bool StepScene::onTouchBegan(engine::Touch& touch) {
  const engine::Vec2 point = convertToNodeSpace(touch.location);
  touchRouting.down(point);
  touchDown(point);
  return true;
}

void StepScene::onTouchMoved(engine::Touch& touch) {
  const engine::Vec2 point = convertToNodeSpace(touch.location);
  touchRouting.move(point);
  touchMove(point);
}

void StepScene::onTouchEnded(engine::Touch& touch) {
  touchRouting.up();
  touchUp(convertToNodeSpace(touch.location));
}

void StepScene::onTouchCancelled(engine::Touch& touch) {
  // Going through the normal end lets the step's touchUp() run, so a held tool is let go here too.
  onTouchEnded(touch);
}

void StepScene::eventHandler(engine::MenuItem* sender) {
  HomeAndNext::eventHandler(*this, toolbar, description_.nextScene, sender);
}

void StepScene::menuSoundCallback(engine::MenuItem* sender) {
  toolbar.soundButton.menuSoundCallback(sender);
}

void StepScene::loadLeftScrollView(engine::MenuItem* sender) {
  board.loadLeftScrollView(sender, toolbar.listButtons);
}

void StepScene::leftMenuListButtonTapped(engine::MenuItem* sender) {
  board.leftMenuListButtonTapped(sender);
}

// mayBePicked is not looked at here, so the calling step has to decide whether the tool is open.
// Voice and hand may be null.
void StepScene::pickTool(ToolSlot& tool, const char* voice, engine::Sprite* hand) {
  playEffect(description_.pickSound, false);
  if (voice) playEffect(voice, false);
  tool.stopPulse();
  if (hand) hand->setVisible(true);
  tool.held = true;
}

void StepScene::returnToolToSlot(ToolSlot& tool, engine::Sprite* hand, int z) {
  playEffect("sounds/tick-sound.mp3", false);
  // Undoes what pickTool() set: the tool is no longer held and the hand is hidden before the tool
  // goes back.
  tool.held = false;
  if (hand) hand->setVisible(false);
  tool.returnToSlot(z, true);
}

void StepScene::stepCompletion() {
  completion.run(description_, coinsLayer, toolbar.nextButton, stageProgress);
}
