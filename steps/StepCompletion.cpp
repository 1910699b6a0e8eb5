/*
 * Prepares the reward pieces at scale 0 and later plays them as two action sequences that run side
 * by side. addTo() must come before run(), which starts the book and the level-up at the same
 * moment; only the delay at the head of the level-up keeps them apart. The book is gone after 0.4
 * + 3 + 0.4 = 3.8 seconds and the popup starts to grow at 4.5, so a longer book needs a longer
 * kLevelUpDelay.
 */
#include "steps/StepCompletion.h"

#include "app/Animations.h"
#include "app/Coins.h"
#include "app/StoppedParticle.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr engine::Vec2 kCentre{320, 480};
constexpr float kOpenBookScale = 0.65f;

// The file's node at the centre, shrunk to nothing, its timeline on the first frame.
engine::Node* shrunkPiece(engine::Node* layer, const char* file, int z,
                          engine::Timeline*& timeline) {
  engine::Node* piece = engine::SceneFileLoader::createNode(file);
  // The timeline is not touched on this path, so the caller's pointer keeps the value it had.
  if (!piece) return nullptr;
  piece->setPosition(kCentre);
  piece->setAnchorPoint({0.5f, 0.5f});
  piece->setScale(0);
  layer->addChild(piece, z);
  timeline = engine::SceneFileLoader::createTimeline(file);
  if (timeline) {
    // The timeline has to run on the piece before it can drive it; it then rests on frame 0 until
    // play() is called.
    piece->runAction(timeline);
    timeline->gotoFrameAndPause(0);
  }
  return piece;
}

}  // namespace

void StepCompletion::addTo(engine::Node* layer, const char* bookFile, int z) {
  levelUpPopup = shrunkPiece(layer, "levelUp.csb", z, levelUpTimeline);
  // Without a book file completionBook stays null, and openBook() then does nothing.
  if (bookFile) completionBook = shrunkPiece(layer, bookFile, z, completionBookTimeline);
  addBursts(layer, z);
}

void StepCompletion::addBursts(engine::Node* layer, int z) {
  explosionBurst = addStoppedParticle(layer, "particles/explosion.plist", kCentre, z);
  touchSparkle = addStoppedParticle(layer, "particles/littleExp.plist", kCentre, z);
}

void StepCompletion::run(const char* bookAnimation, const char* closingLine, Coins* coins,
                         engine::MenuItemImage* nextButton, const StageProgress& stages,
                         double starsSeconds, CompletionSounds sounds) {
  stages.cue();
  openBook(bookAnimation, sounds.bookCheer);
  showLevelUp(closingLine, coins, nextButton, stages, starsSeconds, sounds.popupAtClose);
}

void StepCompletion::openBook(const char* bookAnimation, const char* cheer) {
  if (!completionBook) return;
  // The closures run seconds later, so they hold the timeline weakly and check it before use. The
  // text pointers are captured as they are and must outlive the sequence, as string literals do.
  engine::WeakHandle<engine::Timeline> timeline = completionBookTimeline;
  completionBook->runAction(engine::SequenceBuilder()
                                .then(engine::ScaleTo::create(0.4, kOpenBookScale))
                                .call([timeline, bookAnimation, cheer] {
                                  // The stopAllEffect() after the wait ends every effect, not just
                                  // this one. It comes at 3.4 seconds, well before the level-up
                                  // sound at 4.9.
                                  Music().playEffect("sounds/completionBook.mp3", true);
                                  if (cheer) Music().playEffect(cheer, false);
                                  if (engine::Timeline* book = timeline.get())
                                    book->play(bookAnimation, false);
                                })
                                .wait(kBookSeconds)
                                .call([] { Music().stopAllEffect(); })
                                .then(engine::ScaleTo::create(0.4, 0))
                                .build());
}

void StepCompletion::showLevelUp(const char* closingLine, Coins* coins,
                                 engine::MenuItemImage* nextButton, const StageProgress& stages,
                                 double starsSeconds, bool popupAtClose) {
  // The coins and the wiggle hang on the popup's sequence, so without the popup neither comes.
  if (!levelUpPopup) return;
  engine::WeakHandle<engine::Timeline> timeline = levelUpTimeline;
  engine::WeakHandle<Coins> basket = coins;
  engine::WeakHandle<engine::MenuItemImage> next = nextButton;
  levelUpPopup->runAction(
      engine::SequenceBuilder()
          .wait(kLevelUpDelay)
          .then(engine::ScaleTo::create(0.4, 1))
          .call([timeline] {
            Music().playEffect("sounds/congratulation2.mp3", false);
            if (engine::Timeline* stars = timeline.get()) stars->play("starAnimation", false);
          })
          .wait(starsSeconds)
          .call([basket, next, stages, closingLine, popupAtClose] {
            // Reached at 4.5 + 0.4 + starsSeconds, which is 6.9 seconds with the default of 2.
            // stages is a copy, so the caller's object need not live that long.
            if (Coins* counter = basket.get()) counter->updateCoins(kCoins);
            if (engine::MenuItemImage* button = next.get())
              Animations::shakeNodeEase(button, 10, 0, 0.5);
            Music().playEffect(closingLine, false);
            stages.cue(popupAtClose);
          })
          .then(engine::EaseCubicActionInOut::create(engine::ScaleTo::create(0.3, 0)))
          .build());
}
