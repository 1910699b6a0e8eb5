/*
 * Plays the timed stages of baking a cake, from the bowl appearing on the table to the lists shown
 * once the cake has cooled its colour in the oven. A stage is one action sequence whose waits are
 * matched by hand to actions running on other sprites, so changing a duration means changing the
 * wait beside it. Stages hand control on in two ways: stageProgress.finish opens the next tool, or
 * a flag such as panMayBeTapped goes up while the thing to tap pulses. Sprites are shared between
 * stages, so one stage starts from the places, angles and textures the last one left.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneBake.h"

namespace {

// Used with both signs: pourBatter sends the cook off by -600 and bake brings it back by +600, so
// the two moves cancel out.
constexpr float kAway = 600;
constexpr float kPanTilt = 43;
constexpr float kListsX = 280;

// The turn is relative and lasts one second. Calls on the same door have to balance: bake gives
// ovenDoor -180, 180, -180 and 180, which leaves it shut at the angle it started from.
engine::RotateBy* turnDoor(float degrees) {
  return engine::RotateBy::create(1, engine::Vec3{0, degrees, 0});
}

}  // namespace

void GamePlaySceneBake::moveCook(float dx) {
  // There may be no cook figure, and then nothing moves while the stage's timing stays the same.
  if (cook.cookFigure) cook.cookFigure->runAction(engine::MoveBy::create(1, {dx, 0}));
}

// The bowl stands on the table and the pan comes in with the melted chocolate.
void GamePlaySceneBake::setOutBowl() {
  // The bowl shows at 0.5 s, the pan slides in from 1.0 s to 2.0 s, and only then may it be
  // tapped, so a pour cannot start from a pan still on its way.
  runAction(engine::SequenceBuilder()
                .wait(0.5)
                .call([this] { chocolateBowl->setOpacity(255); })
                .wait(0.5)
                .call([this] {
                  stageProgress.cue();
                  bowlTool().returnToSlot(0, false);
                  pan->runAction(engine::MoveTo::create(1, {284, 352}));
                })
                .wait(1)
                .call([this] {
                  scaleUpDown(pan, 0.3f, 1.1f, 1.0f);
                  panMayBeTapped = true;
                })
                .build());
}

void GamePlaySceneBake::pourFromPan() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/bake/speaking/drop-liquid.mp3", false);
  // The tilt takes 2 s but the chocolate needs 4 s to shrink in the pan and grow in the bowl, so
  // the pan stays tilted for the other 2 s. The scene's wait of 4 below equals those two scalings.
  pan->runAction(engine::RotateBy::create(2, -kPanTilt));
  panChocolate->runAction(engine::ScaleTo::create(4, 0));
  playEffect("sounds/bake/pouring-liquid.mp3", true);
  bowlChocolate->runAction(engine::ScaleTo::create(4, 1));
  runAction(engine::SequenceBuilder()
                .wait(4)
                .call([this] {
                  stopAllEffect();
                  // Turns back by the same angle as the tilt, so the pan leaves upright.
                  pan->runAction(engine::RotateBy::create(0.5, kPanTilt));
                })
                .wait(0.5)
                .call([this] {
                  pan->runAction(engine::MoveTo::create(1, {900, pan->positionY()}));
                  // From now on the chocolate goes where the bowl goes.
                  bowlChocolate->removeFromParent();
                  // The field is pointed at a new sprite in the same step that removes the old
                  // one, because pourBatter still uses bowlChocolate. Its position is now measured
                  // inside the bowl, not in the scene.
                  bowlChocolate = engine::Sprite::create("mixing/choclateBakingAnim/3.png");
                  bowlChocolate->setPosition(236.7f, 174);
                  // With this anchor the position marks the middle of the picture's right edge, so
                  // a picture of another width would grow to the left.
                  bowlChocolate->setAnchorPoint({1, 0.5f});
                  chocolateBowl->addChild(bowlChocolate, 0);
                })
                .wait(1)
                .call([this] { stageProgress.finish(mouldTool(), 0.3f); })
                .build());
}

void GamePlaySceneBake::setOutMould() {
  // The mould shows at 0.5 s, its tool goes back at 1.0 s and the bowl can be tapped from 1.5 s.
  runAction(engine::SequenceBuilder()
                .wait(0.5)
                .call([this] {
                  mouldBack->setOpacity(255);
                  mouldFront->setOpacity(255);
                })
                .wait(0.5)
                .call([this] { mouldTool().returnToSlot(0, false); })
                .wait(0.5)
                .call([this] {
                  stageProgress.cue();
                  scaleUpDown(chocolateBowl, 0.3f, 1.1f, 1.0f);
                  bowlMayBeTapped = true;
                })
                .build());
}

// The bowl rises over the mould, tips the batter in and goes; the cook steps aside for the
// oven.
void GamePlaySceneBake::pourBatter() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/bake/applying-items.mp3", false);
  // Raised above the lower layers before it moves, since its path crosses the mould.
  reorderChild(chocolateBowl, 3);
  // This sequence runs on the bowl itself, so its moves and waits follow one another. Pouring
  // starts at 2 s, the sound stops at 5.5 s, the bowl has turned by 6 s and is gone at 7 s, when
  // the oven button opens.
  chocolateBowl->runAction(engine::SequenceBuilder()
                               .then(engine::MoveBy::create(1, {0, 250}))
                               .then(engine::MoveBy::create(1, {120, 0}))
                               .call([this] {
                                 mouldFrontTop->setOpacity(255);
                                 reorderChild(cakeTin, 1);
                                 changeTexture(cakeTin, "bake/bowl-cake.png");
                                 // Grows for 4 s, from 2 s to 6 s of the bowl's sequence, and so
                                 // ends together with the bowl's half-second turn.
                                 cakeTin->runAction(engine::ScaleTo::create(4, 1));
                                 playEffect("sounds/bake/pouring-liquid.mp3", true);
                                 // The chocolate has been a child of the bowl since pourFromPan
                                 // and would be drawn along with the bowl's animation if it stayed
                                 // visible.
                                 bowlChocolate->setVisible(false);
                                 playAnimation(chocolateBowl, 7,
                                               "bake/bowl drop past in  fram ani/", 0.5f, 1, false);
                               })
                               .wait(3.5)
                               .call([this] { stopAllEffect(); })
                               .then(engine::RotateBy::create(0.5, -95.0f))
                               .then(engine::MoveBy::create(1, {-kAway, 0}))
                               .call([this] {
                                 moveCook(-kAway);
                                 ovenButtonMayBeTapped = true;
                                 scaleUpDown(ovenButton, 0.3f, 1.1f, 1.0f);
                                 playEffect("sounds/bake/speaking/put-in-oven.mp3", false);
                               })
                               .build());
}

// The door opens, the cake goes in, bakes behind the shut door for five seconds and comes
// out brown; then the cook comes back and the lists appear.
void GamePlaySceneBake::bake() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/tick-sound.mp3", false);
  mouldFrontTop->setOpacity(0);
  ovenLight->setOpacity(255);
  ovenDoor->runAction(turnDoor(-180));
  // Counted from the tap: the cake goes in at 0.5 s, the door shuts at 2.5 s, the oven sound runs
  // from 3 s to 8 s, the cake comes out at 8.75 s, the door shuts again at 10.75 s, the cook
  // returns at 11.25 s and the lists come at 12.3 s. The last wait of 1.05 just outlasts the
  // cook's one-second move.
  runAction(
      engine::SequenceBuilder()
          .wait(0.5)
          .call([this] {
            mouldBack->setVisible(false);
            mouldFront->setVisible(false);
            changeTexture(cakeTin, "bake/befor-baking on table.png");
            // Shrinking and moving run together for 2 s, the length of the next wait, so the door
            // starts to shut when the cake has arrived.
            cakeTin->runAction(engine::Spawn::create(
                {engine::ScaleTo::create(2, 0.4f), engine::MoveTo::create(2, {316, 560})}));
          })
          .wait(2)
          .call([this] {
            ovenDoor->runAction(turnDoor(180));
            // Takes back the layer 1 that pourBatter gave the cake; the cake, the light and the
            // cook now share layer 0.
            reorderChild(cakeTin, 0);
            reorderChild(ovenLight, 0);
            if (cook.cookFigure) reorderChild(cook.cookFigure, 0);
          })
          .wait(0.5)
          .call([this] {
            playEffect("sounds/bake/oven-sound.mp3", true);
            // Show follows the one-second turn, so this door is made visible at the end of its
            // turn and not during it.
            ovenDoorClosed->runAction(
                engine::SequenceBuilder().then(turnDoor(180)).then(engine::Show::create()).build());
            ovenLight->setOpacity(255);
          })
          .wait(5)
          .call([this] {
            stopAllEffect();
            ovenLight->setVisible(false);
            ovenDoorClosed->setVisible(false);
            ovenDoor->runAction(turnDoor(-180));
            changeTexture(cakeTin, "bake/after--bakingon table.png");
          })
          .wait(0.75)
          .call([this] {
            stageProgress.cue();
            ovenLight->setOpacity(0);
            // Undoes the shrinking on the way in, back to full scale at the table. It starts 0.75
            // s after the door began its one-second turn, so the two overlap briefly.
            cakeTin->runAction(engine::Spawn::create(
                {engine::ScaleTo::create(2, 1), engine::MoveTo::create(2, {458, 210})}));
          })
          .wait(2)
          .call([this] {
            playEffect("sounds/bake/speaking/nice-colour.mp3", false);
            ovenDoor->runAction(turnDoor(180));
          })
          .wait(0.5)
          .call([this] { moveCook(kAway); })
          .wait(1.05)
          .call([this] { showLists(); })
          .build());
}

void GamePlaySceneBake::showLists() {
  // The tools have done their work; from here the player chooses from the two lists.
  for (ToolSlot& tool : toolSlots) tool.sprite()->setVisible(false);
  // The different durations make the sticker button reach full size a second after the colour
  // button, though both are enabled at once.
  colourListButton->runAction(engine::ScaleTo::create(0.5, 1));
  stickerListButton->runAction(engine::ScaleTo::create(1.5, 1));
  colourListButton->setEnabled(true);
  stickerListButton->setEnabled(true);
  // The cake and both mould halves get the same x, so the cake stays in its mould; the heights are
  // left alone.
  for (engine::Sprite* piece : {mouldBack, cakeTin, mouldFront}) piece->setPositionX(kListsX);
}
