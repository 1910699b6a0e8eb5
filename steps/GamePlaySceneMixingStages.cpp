/*
 * Plays the stages that follow each dropped tool. drop() hides the tool and the hand and starts
 * that tool's stage, and each stage opens the next one by finishing into a tool, letting a tool be
 * picked or raising a tap flag. The order of the step therefore lives in the callbacks: tray, bar,
 * knife, stove, knob, jug, cut chocolate, spoon. Delays are plain numbers chosen to match the
 * actions they wait for, so the two must be changed together.
 */
#include <functional>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneMixing.h"
#include "steps/ToolPour.h"

namespace {

// The knife and the spoon work above the tipped chocolate at 3, but below the water and melted
// chocolate at 6.
constexpr int kWorkingZ = 4;
constexpr int kRaisedZ = 3;

// What each of the three cuts shows on the board: the bar's picture and where it moves.
struct CutPicture {
  const char* image;
  engine::Vec2 position;
};
constexpr CutPicture kCuts[] = {
    {"mixing/Chocolate cutting ani/2.png", {338, 192}},
    {"mixing/Chocolate cutting ani/4.png", {338, 212}},
    {"mixing/Chocolate cutting ani/9.png", {338, 232}},
};

// A spin while it flies, so the chocolate looks tipped rather than slid.
engine::FiniteTimeAction* flyTo(engine::Vec2 target) {
  // Both actions last 0.5 s and the turn is a full circle, so the chocolate lands upright at the
  // end of the flight.
  return engine::Spawn::create(
      {engine::MoveTo::create(0.5, target), engine::RotateBy::create(0.5, 360.0f)});
}

}  // namespace

void GamePlaySceneMixing::afterSettling(std::function<void()> step) {
  after(static_cast<float>(ToolPour::kSettle), std::move(step));
}

void GamePlaySceneMixing::drop(Tool which) {
  ToolSlot& dropped = tool(which);
  workHand()->setVisible(false);
  dropped.sprite()->setVisible(false);
  // Both flags fall before any delay starts. If held stayed true, the next touch move would drop
  // the same tool again.
  dropped.mayBePicked = false;
  dropped.held = false;
  switch (which) {
    case kTray:
    case kChocolate:
      playEffect("sounds/mix/pick-item.mp3", false);
      (which == kTray ? cuttingBoard : boardChocolate)->setOpacity(255);
      return afterSettling([this, which] {
        sendHome(which);
        // The tray opens the chocolate bar, and the bar opens the knife.
        stageProgress.finish(tool(which == kTray ? kChocolate : kKnife));
      });
    case kKnife:
      playEffect("sounds/tick-sound.mp3", false);
      return afterSettling([this] { placeKnife(); });
    case kStove:
      return lightStove();
    case kJug:
      playEffect("sounds/tick-sound.mp3", false);
      return ToolPour::jug({476, 482}, "sounds/mix/water-drop.mp3", panWater, 0.75f)
          .run(this, tool(kJug), [this] {
            stageProgress.cue();
            sendHome(kJug);
            // Raised only when the pour has ended, so the chocolate cannot go in before the water.
            cutChocolateMayBeTapped = true;
            scaleUpDown(cutChocolate, 0.15f, 1.1f, 1.0f);
          });
    case kSpoon:
      playEffect("sounds/tick-sound.mp3", false);
      return afterSettling([this] { stir(); });
  }
}

void GamePlaySceneMixing::placeKnife() {
  tool(kKnife).replaceBy("mixing/knife.png", {258, 264}, kWorkingZ);
  // The anchor is now the top left corner, so {258, 264} places that corner and any rotation turns
  // about it.
  tool(kKnife).sprite()->setAnchorPoint({0, 1});
  knife.ready(tool(kKnife).sprite());
}

void GamePlaySceneMixing::chop(int cut) {
  playEffect("sounds/mix/knife-sound.mp3", true);
  KnifeCut::sprayFrom(boardChocolate);
  // Cuts count from 1: cut 2 takes kCuts[1], which shows picture 4 and moves the bar to y 212.
  const CutPicture& picture = kCuts[cut - 1];
  changeTexture(boardChocolate, picture.image);
  boardChocolate->runAction(engine::MoveTo::create(0.25, picture.position));
}

void GamePlaySceneMixing::showCut(int cut) {
  // The looping knife sound ends here for cuts 1 and 3, while cut 2 leaves it to cutDone(). Cut 2
  // also slides the bar back down from y 212 to 192 before the last cut.
  if (cut != 2) stopAllEffect();
  if (cut == 2) boardChocolate->runAction(engine::MoveTo::create(0.25, kCuts[0].position));
  chocolatePieces[cut - 1]->setOpacity(255);
}

// After the third cut the board leaves and the cut chocolate waits in the side bowl.
void GamePlaySceneMixing::cutDone(int cut) {
  if (cut == 2) stopAllEffect();
  // KnifeCut::kCuts is a number of cuts, not the picture table of the same name above.
  if (cut < KnifeCut::kCuts) {
    stageProgress.cue();
    return;
  }
  sendHome(kKnife);
  cuttingBoard->runAction(
      engine::Spawn::create({engine::MoveTo::create(0.5, {800, cuttingBoard->positionY()}),
                             engine::ScaleTo::create(0.15, 0.5f)}));
  // One sprite takes the place of the bar and its three pieces in the same call, so that they can
  // fly off as a whole.
  cutChocolate->setOpacity(255);
  for (engine::Sprite* piece : chocolatePieces) piece->setOpacity(0);
  boardChocolate->setOpacity(0);
  cutChocolate->runAction(flyTo({89.3f, 198}));
  stageProgress.finish(tool(kStove));
}

void GamePlaySceneMixing::lightStove() {
  stove->setOpacity(255);
  stoveKnob->setOpacity(255);
  playEffect("sounds/mix/stove.mp3", false);
  afterSettling([this] {
    sendHome(kStove);
    stageProgress.cue();
    knobMayBeTurned = true;
    scaleUpDown(stoveKnob, 0.15f, 1.1f, 1.0f);
    workHand()->setVisible(true);
  });
}

// The flame comes up, and the pan slides onto it; the water follows once it stands there.
void GamePlaySceneMixing::turnKnob() {
  playEffect("sounds/sel_2.mp3", false);
  workHand()->setVisible(false);
  // Cleared at once, or a second tap would add another flame and start the pan's slide again.
  knobMayBeTurned = false;
  stoveKnob->stopAllActions();
  playEffect("sounds/mix/stove.mp3", true);
  flame = engine::ParticleSystem::create("Effects/flame.plist");
  // Without the particle file there may be no flame; the step still goes on, and melted() checks
  // the pointer again.
  if (flame) {
    const engine::Size size = stove->contentSize();
    // Measured in the stove's own coordinates, because the flame is its child: the centre of the
    // picture, raised by 40.
    flame->setPosition(size.width * 0.5f, size.height * 0.5f + 40);
    stove->addChild(flame, 1);
  }
  runAction(engine::SequenceBuilder()
                .wait(0.25)
                .call([this] {
                  playEffect("sounds/mix/pick-item.mp3", false);
                  pan->runAction(
                      engine::EaseCubicActionInOut::create(engine::MoveTo::create(1, {340, 310})));
                })
                .wait(1)
                .call([this] {
                  // Reached after 0.25 s of waiting and the 1 s slide, so 1.25 s after the tap.
                  tool(kJug).mayBePicked = true;
                  tool(kJug).pulse();
                })
                .build());
}

void GamePlaySceneMixing::tipChocolateIn() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/mix/speaking/add-chocolate-on-stove.mp3", false);
  cutChocolateMayBeTapped = false;
  cutChocolate->stopAllActions();
  reorderChild(cutChocolate, kRaisedZ);
  cutChocolate->runAction(flyTo({310, 292}));
  tool(kSpoon).mayBePicked = true;
  tool(kSpoon).pulse();
}

void GamePlaySceneMixing::stir() {
  tool(kSpoon).replaceBy("mixing/spon-2.png", {440, 476}, kWorkingZ);
  playEffect("sounds/mix/string.mp3", true);
  // Water, spoon and chocolate keep the same time: the water shrinks for 4 s, the spoon makes four
  // rounds of 1 s and the melted chocolate fades in over 4 s. melted() follows at 4.5 s, half a
  // second after they end.
  panWater->runAction(engine::ScaleTo::create(4, 0));
  tool(kSpoon).sprite()->runAction(
      engine::Repeat::create(engine::SequenceBuilder()
                                 .then(engine::MoveTo::create(0.5, {263.3f, 369.3f}))
                                 .then(engine::MoveTo::create(0.5, {392, 372}))
                                 .build(),
                             4));
  meltedChocolate->runAction(engine::FadeIn::create(4));
  after(4.5f, [this] { melted(); });
}

void GamePlaySceneMixing::melted() {
  // Silences the looping stove and stirring sounds before stepCompletion(), so that anything it
  // starts to play is not cut off.
  stopAllEffect();
  sendHome(kSpoon);
  // Stops new particles only; those already in the air burn out by themselves.
  if (flame) flame->stopSystem();
  stepCompletion();
}
