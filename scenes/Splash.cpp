/*
 * Shows the logo and runs two separate clocks. The one set in init asks for the main menu; the
 * other starts when the entering transition ends and plays the logo animation, burst and jingle.
 * Neither waits for the other, so a failed logo or particle does not delay the menu.
 * nextSceneRequested lets just one request through.
 */
#include "scenes/Splash.h"

#include "app/StoppedParticle.h"
#include "common/StoredKeys.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/services/HttpClient.h"
#include "promo/Promotion.h"
#include "scenes/MainMenu.h"

namespace {
constexpr const char* kLogoFile = "splashPortVexmorrow.csb";
constexpr const char* kLogoAnimation = "timeLineSN";
constexpr const char* kPodiumParticleFile = "particles/onPodium.plist";
constexpr const char* kJingle = "allPubSounds/vexmorrow-games.mp3";
}  // namespace

bool Splash::init() {
  if (!loadAd::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  // Has to come before callForLinks, or the reset could wipe an answer that this run has already
  // received.
  resetPromotionSettings();
  addPodiumParticle();
  addLogo();
  Promotion::instance()->callForLinks();
  scheduleNextSceneRequest();
  return true;
}

void Splash::resetPromotionSettings() {
  // Whatever the last run fetched is stale; the readers wait for this run's answers.
  StoredKeys::kRulesMetaResponce.write(StoredKeys::kNothingReceived);
  StoredKeys::kRulesExitMetaResponce.write(StoredKeys::kNothingReceived);
  StoredKeys::kExitImagePath.write(StoredKeys::kNothingReceived);
  StoredKeys::kAdImagePath.write(StoredKeys::kNothingReceived);
  StoredKeys::kNewImagePath.write(StoredKeys::kNothingReceived);
  StoredKeys::kLaodingImages.write(true);
  StoredKeys::kDownloadAdImageComplete.write(false);
  StoredKeys::kDownloadExitImageComplete.write(false);
  StoredKeys::kDownloadThumbImageComplete.write(false);
}

void Splash::addPodiumParticle() {
  // Stays stopped until the jingle step in onEnterTransitionDidFinish resets it.
  podiumParticle = addStoppedParticle(this, kPodiumParticleFile, {320, 430}, 6);
}

void Splash::addLogo() {
  engine::Node* logo = engine::SceneFileLoader::createNode(kLogoFile);
  if (!logo) return;
  logo->setPosition({320, 480});
  logo->setAnchorPoint({0.5f, 0.5f});
  addChild(logo, 0);
  // Set before the timeline is loaded: without an animation the logo still shows as a still
  // picture and carries the clock of scheduleNextSceneRequest.
  splashNode = logo;
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(kLogoFile);
  if (!timeline) return;
  // Held on the first frame so that the animation does not play away during the entering
  // transition.
  timeline->gotoFrameAndPause(0);
  logo->runAction(timeline);
  splashTimeline = timeline;
}

void Splash::scheduleNextSceneRequest() {
  // Without the logo the wait runs on the layer, so a broken file never strands the player.
  engine::Node* clockNode = splashNode ? splashNode : this;
  clockNode->runAction(engine::SequenceBuilder()
                           .wait(kRequestDelay)
                           .call([this] {
                             // If loadNextScene was already called, the change is under way and
                             // the HTTP client is left running.
                             if (nextSceneRequested) return;
                             // A promotion text still on its way must not hold the menu back.
                             engine::HttpClient::instance().shutdown();
                             loadNextScene();
                           })
                           .build());
}

void Splash::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  // Runs on the layer, not on the logo, so the jingle plays even when the logo failed to load. The
  // logo starts at once, burst and jingle follow at 1 second, and the sequence ends at 1 + 1.66 =
  // 2.66 seconds.
  runAction(engine::SequenceBuilder()
                .call([this] {
                  if (engine::Timeline* timeline = splashTimeline.get())
                    timeline->play(kLogoAnimation, false);
                })
                .wait(kJingleDelay)
                .call([this] {
                  if (engine::ParticleSystem* particle = podiumParticle) particle->resetSystem();
                  playEffect(kJingle, false);
                })
                .wait(kJingleTail)
                .build());
}

void Splash::loadNextScene() {
  if (nextSceneRequested) return;
  engine::logMessage(engine::LogPriority::Debug, "splash", "load next scene crash");
  // Set before the wait, not after it, so a second call within that second returns above instead
  // of leaving the scene twice.
  nextSceneRequested = true;
  after(kChangeDelay, [this] { leaveScene(MainMenu::kClassName); });
}
