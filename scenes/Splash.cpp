#include "scenes/Splash.h"

#include "app/SceneRegistry.h"
#include "app/StoredKeys.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HttpClient.h"
#include "promo/Promotion.h"

namespace {
constexpr const char* kLogoFile = "splashPortVexmorrow.csb";
constexpr const char* kLogoAnimation = "timeLineSN";
constexpr const char* kPodiumParticleFile = "particles/onPodium.plist";
constexpr const char* kJingle = "allPubSounds/vexmorrow-games.mp3";
constexpr const char* kNullText = "NULL";
}  // namespace

bool Splash::init() {
  if (!loadAd::init()) return false;
  engine::TextureCache::instance().removeAllTextures();
  resetPromotionSettings();
  addPodiumParticle();
  addLogo();
  Promotion::instance()->callForLinks();
  scheduleNextSceneRequest();
  return true;
}

void Splash::resetPromotionSettings() {
  // Whatever the last run fetched is stale; the readers wait for this run's answers.
  StoredKeys::kRulesMetaResponce.write(kNullText);
  StoredKeys::kRulesExitMetaResponce.write(kNullText);
  StoredKeys::kExitImagePath.write(kNullText);
  StoredKeys::kAdImagePath.write(kNullText);
  StoredKeys::kNewImagePath.write(kNullText);
  StoredKeys::kLaodingImages.write(true);
  StoredKeys::kDownloadAdImageComplete.write(false);
  StoredKeys::kDownloadExitImageComplete.write(false);
  StoredKeys::kDownloadThumbImageComplete.write(false);
}

void Splash::addPodiumParticle() {
  engine::ParticleSystem* particle = engine::ParticleSystem::create(kPodiumParticleFile);
  if (!particle) return;
  particle->setPosition({320, 430});
  particle->stopSystem();
  addChild(particle, 6);
  podiumParticle = particle;
}

void Splash::addLogo() {
  engine::Node* logo = engine::SceneFileLoader::createNode(kLogoFile);
  if (!logo) return;
  logo->setPosition({320, 480});
  logo->setAnchorPoint({0.5f, 0.5f});
  addChild(logo, 0);
  splashNode = logo;
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(kLogoFile);
  if (!timeline) return;
  timeline->gotoFrameAndPause(0);
  logo->runAction(timeline);
  splashTimeline = timeline;
}

void Splash::scheduleNextSceneRequest() {
  // Without the logo the wait runs on the layer, so a broken file never strands the player.
  engine::Node* clockNode = splashNode.get() ? splashNode.get() : this;
  clockNode->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kRequestDelay), engine::CallFunc::create([this] {
         if (nextSceneRequested) return;
         // A promotion text still on its way must not hold the menu back.
         engine::HttpClient::instance().shutdown();
         loadNextScene();
       })}));
}

void Splash::onEnterTransitionDidFinish() {
  loadAd::onEnterTransitionDidFinish();
  runAction(engine::Sequence::create({engine::CallFunc::create([this] {
                                        if (engine::Timeline* timeline = splashTimeline.get())
                                          timeline->play(kLogoAnimation, false);
                                      }),
                                      engine::DelayTime::create(kJingleDelay),
                                      engine::CallFunc::create([this] {
                                        if (engine::ParticleSystem* particle = podiumParticle.get())
                                          particle->resetSystem();
                                        playEffect(kJingle, false);
                                      }),
                                      engine::DelayTime::create(kJingleTail)}));
}

void Splash::loadNextScene() {
  if (nextSceneRequested) return;
  engine::logMessage(engine::LogPriority::Debug, "splash", "load next scene crash");
  nextSceneRequested = true;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kChangeDelay), engine::CallFunc::create([] {
         engine::SceneManager::instance().eventDispatcher().removeAllEventListeners();
         runScene(SceneRegistry::createScene("MainMenu"));
       })}));
}
