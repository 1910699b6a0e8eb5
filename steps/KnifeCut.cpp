/*
 * Runs the three cuts of a knife as timed sequences and reports their moments through callbacks.
 * ready() or layOnBoard() arms the knife, tap() uses that up and starts a cut, and the end of cuts
 * 1 and 2 arms it again.
 */
#include "steps/KnifeCut.h"

#include "app/Animations.h"
#include "app/Music.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "steps/ToolSlot.h"

namespace {

constexpr float kRock = 30;

}  // namespace

void KnifeCut::ready(engine::Sprite* knife) {
  knife_ = knife;
  cutsMade_ = 0;
  invite();
}

void KnifeCut::invite() {
  mayCut_ = true;
  Animations::scaleUpDown(knife_, kPulseTime, 1.1f, 1.0f);
}

bool KnifeCut::tap(engine::Vec2 point) {
  // mayCut_ is tested first, so knife_ is not used before ready() has set it.
  if (!mayCut_ || !knife_->boundingBox().containsPoint(point)) return false;
  mayCut_ = false;
  const int cut = ++cutsMade_;
  knife_->stopAllActions();
  // Each rock turns 30 degrees and back, leaving the angle unchanged. Chop comes at 0.6 s, reveal
  // at 1.2 s and done at 1.35 s.
  knife_->runAction(engine::SequenceBuilder()
                        .then(engine::RotateBy::create(0.5, -kRock))
                        .then(engine::RotateBy::create(0.1, kRock))
                        .call([this, cut] { moments_.chop(cut); })
                        .then(engine::RotateBy::create(0.5, -kRock))
                        .then(engine::RotateBy::create(0.1, kRock))
                        .call([this, cut] { moments_.reveal(cut); })
                        .wait(0.15)
                        .call([this, cut] {
                          // The step may move the knife in done, so the pulse starts only
                          // afterwards.
                          moments_.done(cut);
                          if (cut < kCuts) invite();
                        })
                        .build());
  return true;
}

void KnifeCut::sprayFrom(engine::Node* node) {
  engine::ParticleSystem* spray = engine::ParticleSystem::create("Effects/choclatePieces.plist");
  if (!spray) return;
  const engine::Size size = node->contentSize();
  // The position is in the node's own space, as the spray becomes its child, drawn behind it.
  spray->setPosition(size.width * 0.5f, size.height);
  node->addChild(spray, -1);
}

void KnifeCut::layOnBoard(ToolSlot& tool, engine::Vec2 place, int z) {
  tool.replaceBy("mixing/knife.png", place, z);
  // Anchored at the left end, the knife rocks about that point.
  tool.sprite()->setAnchorPoint({0, 0.5f});
  ready(tool.sprite());
}

void KnifeCut::chopFruit(int cut, const char* knifeSound, engine::Node* knife) {
  Music sound;
  if (cut == 1) sound.playEffect("sounds/sel_2.mp3", false);
  sound.playEffect(knifeSound, false);
  sprayFrom(knife);
}
