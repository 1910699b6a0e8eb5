/*
 * Plays the pump, the shower and the sewing, each of which opens what follows. startPumping() runs
 * on a timer and then opens the shower. spray() is driven by the player's moves until washed()
 * opens the needle. placeNeedle() then waits for two taps, each answered by stitch(), and sewn()
 * opens the cap list. The held and mayBePicked flags and the two stitch flags are cleared as a
 * stage takes over, so the touch handlers cannot start it twice.
 */
#include <algorithm>

#include "app/StoppedParticle.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneClean.h"

namespace {

// kPumpHome and kShowerSlot repeat the first two entries of btnPos1 in the scene's other source
// file; if the toolbar moves, both places have to change.
constexpr engine::Vec2 kPumpHome{66, 710};
constexpr engine::Vec2 kShowerSlot{66, 608};
constexpr engine::Vec2 kNeedleAtButton{420.7f, 552};
constexpr engine::Vec2 kNeedleThrough{380.7f, 476.7f};
constexpr int kRaisedZ = 4;
constexpr int kShowerMovesPerSplash = 25;

// Starts one action for each piece and returns at once, so the pieces scale side by side; callers
// that need the end have to wait for it themselves.
void scaleAll(std::initializer_list<engine::Sprite*> pieces, double seconds, float scale) {
  for (engine::Sprite* piece : pieces) piece->runAction(engine::ScaleTo::create(seconds, scale));
}

}  // namespace

// The pump works the cap full of air for 3.5 s, slides home, and half a second later the
// shower is next.
void GamePlaySceneClean::startPumping() {
  playEffect("sounds/clean/gas-pump.mp3", true);
  capTarget->setVisible(false);
  pumpTool().sprite()->setVisible(false);
  pumpMachine->setVisible(true);
  pumpTool().mayBePicked = false;
  // touchMove() starts this stage while held is set and the pump meets the cap, so leaving it set
  // would start the pumping again on the next move.
  pumpTool().held = false;
  playAnimation(pumpMachine, 2, "cleaning/pump/", 0.35f, 5, true);
  // Three animations share the 3.5 s. One squash lasts 0.35 + 0.18 + 0.17 = 0.7 s and runs five
  // times; the pump's two frames of 0.35 s also run five times; the cap's five frames of 0.7 s run
  // once. The wait below has to match them.
  pumpMachine->runAction(
      engine::Repeat::create(engine::SequenceBuilder()
                                 .then(engine::ScaleTo::create(0.35, 1.1f, 0.97f))
                                 .wait(0.18)
                                 .then(engine::ScaleTo::create(0.17, 1))
                                 .build(),
                             5));
  playAnimation(cook.capSlot, 5, "cleaning/cap air filling animation/", 0.7f, 1, false);
  runAction(engine::SequenceBuilder()
                .wait(3.5)
                .call([this] {
                  stopAllEffect();
                  // The carried pump was hidden where it met the cap, so it reappears there and
                  // slides home from that spot.
                  pumpTool().sprite()->setVisible(true);
                  reorderChild(pumpTool().sprite(), kRaisedZ);
                  pumpMachine->setVisible(false);
                  slidePumpHome();
                })
                .wait(0.5)
                .call([this] { stageProgress.finish(showerTool()); })
                .build());
}

// The pump is not replaced like the other tools: it springs back to its place.
void GamePlaySceneClean::slidePumpHome() {
  // The squash takes 0.125 + 0.125 s, as long as the 0.25 s move, so both end together. That fits
  // within the half second startPumping() waits before it opens the shower.
  pumpTool().sprite()->runAction(engine::EaseSineInOut::create(
      engine::Spawn::create({engine::SequenceBuilder()
                                 .then(engine::ScaleTo::create(0.125, 0.8f, 0.7f))
                                 .then(engine::ScaleTo::create(0.125, 1))
                                 .build(),
                             engine::MoveTo::create(0.25, kPumpHome)})));
}

void GamePlaySceneClean::pickShower() {
  pickTool(showerTool(), "sounds/clean/speaking/shower.mp3", nullptr);
  showerTool().replaceBy("cleaning/shower--off.png", kShowerSlot, kRaisedZ);
  // Taken after replaceBy(), so the spray hangs on the sprite now being carried and moves along
  // with it.
  engine::Sprite* shower = showerTool().sprite();
  showerSpray = addStoppedParticle(shower, "Effects/shower.plist",
                                   {12, shower->contentSize().height - 30}, -1);
}

// One move of the running shower over the cook: the dirt fades a step, and goes once faint.
void GamePlaySceneClean::spray() {
  changeTexture(showerTool().sprite(), "cleaning/shower--on.png");
  // showerMoves is not reset when the shower is dropped, so the rhythm carries on over several
  // tries. A full wash fades 205 times, from 255 to 50, and splashes on moves 25, 50 and so on up
  // to 200, eight times in all.
  if (++showerMoves % kShowerMovesPerSplash == 0) playEffect("sounds/clean/shower.mp3", false);
  // The spray is started once for each pick; restarting it on every move would keep cutting it
  // short. dropShower() clears the flag, because the next pick brings a new spray.
  if (!sprayStarted) {
    sprayStarted = true;
    if (showerSpray) showerSpray->resetSystem();
  }
  engine::Node* face = dirtSpots[0];
  if (!face) return;
  if (face->opacity() <= kCleanOpacity) {
    washed();
    return;
  }
  face->setOpacity(face->opacity() - 1);
  // The face has already been lowered here, so the other spots run one step ahead of it: from 255
  // the face goes to 254 and the rest to 253. max() keeps the value from wrapping round in the
  // cast.
  const auto rest = static_cast<uint8_t>(std::max(0, face->opacity() - 1));
  for (size_t i = 1; i < dirtSpots.size(); ++i)
    if (dirtSpots[i]) dirtSpots[i]->setOpacity(rest);
}

void GamePlaySceneClean::washed() {
  showerTool().mayBePicked = false;
  // With held cleared, touchUp() does nothing for the shower any more, so this method has to send
  // it back itself.
  showerTool().held = false;
  for (engine::Node* spot : dirtSpots)
    if (spot) spot->setVisible(false);
  stageProgress.finish(needleTool(), 0.1f);
  showerSpray = nullptr;
  showerTool().returnToSlot(kToolZ, false);
}

// Let go before the dirt is gone: the shower goes back pulsing, the dirt stays as faded.
void GamePlaySceneClean::dropShower() {
  showerTool().held = false;
  sprayStarted = false;
  if (showerSpray) showerSpray->stopSystem();
  // The pointer is dropped before the shower goes back, since the spray belongs to the sprite that
  // was carried; pickShower() sets a new one.
  showerSpray = nullptr;
  showerTool().returnToSlot(kToolZ, true);
}

void GamePlaySceneClean::placeNeedle() {
  playEffect("sounds/tick-sound.mp3", false);
  stitchTarget()->setVisible(false);
  needleTool().mayBePicked = false;
  needleTool().held = false;
  needleTool().sprite()->setPosition(kNeedleAtButton);
  scaleAll({stitchPieces[0], stitchPieces[1]}, 0.5, 1);
  // From here the needle is tapped and no longer dragged: touchDown() answers on its box while one
  // of the stitch flags is set.
  firstStitchMayBeMade = true;
  needleTool().pulse();
}

// Each stitch takes the needle through the button and back and draws two threads.
void GamePlaySceneClean::stitch(bool first) {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/clean/needle-sound.mp3", false);
  // Both flags stay closed while the needle moves, so quick taps cannot overlap two stitches. The
  // needle's trip and the threads take 2 s each, and the next phase begins after 2.25 s, a quarter
  // second after both have ended.
  firstStitchMayBeMade = false;
  secondStitchMayBeMade = false;
  needleTool().stopPulse();
  needleTool().sprite()->runAction(engine::SequenceBuilder()
                                       .then(engine::MoveTo::create(1, kNeedleThrough))
                                       .then(engine::MoveTo::create(1, kNeedleAtButton))
                                       .build());
  if (first) {
    scaleAll({stitchPieces[2], stitchPieces[3]}, 2, 1);
    after(2.25f, [this] {
      secondStitchMayBeMade = true;
      needleTool().pulse();
    });
  } else {
    scaleAll({stitchPieces[4], stitchPieces[5]}, 2, 1);
    after(2.25f, [this] { sewn(); });
  }
}

void GamePlaySceneClean::sewn() {
  needleTool().returnToSlot(kToolZ, false);
  scaleAll({stitchPieces[0], stitchPieces[1]}, 0.5, 0);
  scaleAll({stitchPieces[2], stitchPieces[3], stitchPieces[4], stitchPieces[5]}, 0.25, 0);
  // No tool follows the needle, so this calls cue() and opens the cap list by hand, where the
  // earlier stages call finish() with the next tool.
  stageProgress.cue();
  capListButton->setEnabled(true);
  scaleUpDown(capListButton, 0.15f, 1.1f, 1.0f);
}
