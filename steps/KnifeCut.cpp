#include "steps/KnifeCut.h"

#include <utility>

#include "app/Animations.h"
#include "app/Music.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kRock = 30;
constexpr double kRockDown = 0.5;
constexpr double kRockUp = 0.1;
constexpr double kRest = 0.15;

}  // namespace

void KnifeCut::begin(engine::Sprite* knife, const StageProgress& stages, Reveal reveal,
                     std::function<void()> done) {
  knife_ = knife;
  stages_ = stages;
  reveal_ = std::move(reveal);
  done_ = std::move(done);
  cutsMade_ = 0;
  wait();
}

void KnifeCut::tap(engine::Vec2 point) {
  if (!waiting_ || !knife_->boundingBox().containsPoint(point)) return;
  waiting_ = false;
  knife_->stopAllActions();
  // The first cut clicks with its chop, the later ones as they are tapped.
  if (cutsMade_ > 0) Music().playEffect("sounds/sel_2.mp3", false);
  cut();
}

void KnifeCut::cut() {
  const bool first = cutsMade_ == 0;
  knife_->runAction(engine::SequenceBuilder()
                        .then(engine::RotateBy::create(kRockDown, -kRock))
                        .then(engine::RotateBy::create(kRockUp, kRock))
                        .call([this, first] {
                          if (first) Music().playEffect("sounds/sel_2.mp3", false);
                          Music().playEffect(plan_.chopSound, false);
                          const engine::Size size = knife_->contentSize();
                          if (engine::ParticleSystem* pieces =
                                  engine::ParticleSystem::create("Effects/choclatePieces.plist")) {
                            pieces->setPosition(size.width * 0.5f, size.height);
                            knife_->addChild(pieces, -1);
                          }
                        })
                        .then(engine::RotateBy::create(kRockDown, -kRock))
                        .then(engine::RotateBy::create(kRockUp, kRock))
                        .call([this] { reveal_(cutsMade_); })
                        .wait(kRest)
                        .call([this] { afterCut(); })
                        .build());
}

void KnifeCut::afterCut() {
  if (++cutsMade_ == cuts()) {
    done_();
    return;
  }
  knife_->setPosition(plan_.nextPlaces[cutsMade_ - 1]);
  stages_.cue();
  wait();
}

void KnifeCut::wait() {
  waiting_ = true;
  Animations::scaleUpDown(knife_, kPulseTime, 1.1f, 1.0f);
}
