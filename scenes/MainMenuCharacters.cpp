/*
 * Loads the two rigs of the title screen, holds them until the scene places them, then walks them
 * in and steers their pupils. The calls build on one another: load, addTo, walkIn, and after that
 * lookAt and lookAhead as the finger moves. A rig or timeline that did not load drops only its own
 * part, as placing, looping and walking test for it first.
 */
#include "scenes/MainMenuCharacters.h"

#include "app/StoppedParticle.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"

namespace {

void startLoop(engine::Node* node, engine::Timeline* timeline, const char* animation) {
  if (!node || !timeline) return;
  node->runAction(timeline);
  timeline->play(animation, true);
}

void place(engine::Node* layer, engine::Node* rig, engine::Vec2 position, float scale) {
  if (!rig) return;
  rig->setPosition(position);
  rig->setAnchorPoint({0, 0});
  rig->setScale(scale);
  layer->addChild(rig, 1);
}

}  // namespace

void MainMenuCharacters::load() {
  characterBNode = engine::SceneFileLoader::createNode(kCookFile);
  characterBTimeline = engine::SceneFileLoader::createTimeline(kCookFile);
  characterANode = engine::SceneFileLoader::createNode(kChildFile);
  characterATimeline = engine::SceneFileLoader::createTimeline(kChildFile);
  if (!characterBNode) return;
  // The tags lead from the rig's root down to the hand. If a step of the path is not found,
  // creamParticle stays empty and the cook still walks and breathes.
  engine::Node* hand = engine::findNodeByTagPath(characterBNode.get(), {16, 20, 21, 15});
  if (!hand) return;
  creamParticle = addStoppedParticle(hand, "scenes/Effects/yellowCream.plist", {5, -105}, 5);
}

void MainMenuCharacters::addTo(engine::Node* layer) {
  place(layer, characterANode.get(), {-800, 0}, 0.45f);
  startLoop(characterANode.get(), characterATimeline.get(), "mainMenu");
  place(layer, characterBNode.get(), {1000, 320}, 0.4f);
  startLoop(characterBNode.get(), characterBTimeline.get(), "mainMenu");
}

void MainMenuCharacters::walkIn() {
  if (characterBNode && characterBTimeline) {
    characterBTimeline->play("welcomeNote", false);
    music_.playEffect("sounds/welcome.mp3", false);
    // The repeating action keeps weak handles, so a round that comes after the timeline or
    // particle is gone does nothing.
    engine::WeakHandle<engine::Timeline> cook = characterBTimeline.get();
    engine::WeakHandle<engine::ParticleSystem> cream = creamParticle;
    // One round takes 1 + 1 + 5 = 7 seconds. The move has an absolute target, so from the second
    // round on the cook stays put while it runs. "Breathing" first takes over from "welcomeNote"
    // at second 2.
    characterBNode->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::EaseCubicActionInOut::create(engine::MoveTo::create(1, {489, 320})),
         engine::DelayTime::create(1), engine::CallFunc::create([cook, cream] {
           if (engine::Timeline* timeline = cook.get()) timeline->play("Breathing", false);
           if (engine::ParticleSystem* particle = cream.get()) particle->resetSystem();
         }),
         engine::DelayTime::create(5)})));
  }
  if (characterANode) {
    // Starts at second 1 and arrives at second 2, just as the cook first squirts cream.
    characterANode->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1),
         engine::EaseCubicActionInOut::create(engine::MoveTo::create(1, {96.04f, 0}))}));
    if (characterATimeline) characterATimeline->play("nickAnim", true);
  }
  eyeA.find(characterANode.get(), EyeLens::Rig::Child);
  eyeB.find(characterBNode.get(), EyeLens::Rig::Cook);
}

void MainMenuCharacters::lookAt(engine::Vec2 point) {
  eyeA.lookAt(point);
  eyeB.lookAt(point);
}

void MainMenuCharacters::lookAhead() {
  eyeA.lookAhead();
  eyeB.lookAhead();
}
