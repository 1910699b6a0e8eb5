#include "steps/KnifeCut.h"

#include "app/Animations.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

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
  if (!mayCut_ || !knife_->boundingBox().containsPoint(point)) return false;
  mayCut_ = false;
  const int cut = ++cutsMade_;
  knife_->stopAllActions();
  knife_->runAction(engine::SequenceBuilder()
                        .then(engine::RotateBy::create(0.5, -kRock))
                        .then(engine::RotateBy::create(0.1, kRock))
                        .call([this, cut] { moments_.chop(cut); })
                        .then(engine::RotateBy::create(0.5, -kRock))
                        .then(engine::RotateBy::create(0.1, kRock))
                        .call([this, cut] { moments_.reveal(cut); })
                        .wait(0.15)
                        .call([this, cut] {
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
  spray->setPosition(size.width * 0.5f, size.height);
  node->addChild(spray, -1);
}
