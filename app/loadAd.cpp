/*
 * Gives scenes two things: a hand-over to another scene by class name, and an overlay that covers
 * a scene while an interstitial is requested. loadInterAd stores the layer and menu, and showImage
 * builds the overlay, registers for the answer, sends the request and picks a timing from the
 * stored use case. Both timings later ask for the ad to be shown and close the overlay, though
 * onCloseReturn may close it sooner. The kIsOnLoading key is true from the building of the overlay
 * until its close.
 */
#include "app/loadAd.h"

#include <algorithm>
#include <string>

#include "app/SceneRegistry.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/actions/ProgressTo.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "promo/InterstitialSeconds.h"
#include "promo/NDKHelper.h"
#include "promo/SendMessageWithParams.h"

namespace {

engine::DictionaryObject* adMobBundle() {
  auto* params = engine::DictionaryObject::create();
  params->set("bundleid", engine::StringObject::create("loadADMob"));
  return params;
}

// Moves by the offset and back by its negative, so a node ends each cycle where it began and does
// not drift away.
engine::RepeatForever* bob(engine::Vec2 offset, double seconds) {
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::MoveBy::create(seconds, offset), engine::MoveBy::create(seconds, -offset)}));
}

}  // namespace

bool loadAd::leaveScene(std::string_view className) {
  const SceneRegistry::Factory factory = SceneRegistry::find(className);
  if (!factory) {
    const std::string name(className);
    engine::logMessage(engine::LogPriority::Error, "scenes", "no scene named %s", name.c_str());
    return false;
  }
  stopAllActions();
  stopAllEffect();
  // Listeners are removed before factory() builds the next scene; done afterwards, this would also
  // take those the new scene registers while being made.
  removeAllListeners();
  runScene(factory());
  return true;
}

void loadAd::loadInterAd(engine::Layer* layer, engine::Menu* menu) {
  overlayLayer = layer;
  overlayMenu = menu;
  showImage();
}

void loadAd::showImage() {
  engine::Layer* layer = overlayLayer.get();
  // buildOverlay uses the layer unchecked, so this test has to come before it.
  if (!layer) {
    engine::logMessage(engine::LogPriority::Error, "ad", "no layer for the ad-loading overlay");
    return;
  }
  buildOverlay();
  // The answer is called as a loadAd member on the overlay's owner: callers pass themselves.
  NDKHelper::RemoveSelectorsInGroup("AdSelectors");
  NDKHelper::AddSelector("AdSelectors", "returnFromAD",
                         static_cast<SEL_CallFuncND>(&loadAd::returnFromAD), this);
  // Sent only once the selector is in place, so that the answer finds a handler.
  SendMessageWithParams("requestAdMobInterstitial", adMobBundle());

  const int useCase = StoredKeys::kUseCase.read();
  const int loadSeconds = heldInterstitialSeconds(StoredKeys::kLoad.read());
  const int showSeconds = heldInterstitialSeconds(StoredKeys::kShow.read());
  // Cases 1 and 2 share the timed route. Case 3 and unknown values take the quick one, so a stored
  // 0 logs a warning and still closes the overlay.
  if (useCase == 1 || useCase == 2) {
    scheduleTimedClose(loadSeconds, showSeconds);
  } else {
    if (useCase != 3) {
      engine::logMessage(engine::LogPriority::Warn, "ad",
                         "useCase %d is not 1, 2 or 3; the overlay closes as in the quick timing",
                         useCase);
    }
    scheduleQuickClose();
  }
}

void loadAd::buildOverlay() {
  engine::Layer* layer = overlayLayer.get();
  const engine::Size visible = engine::SceneManager::instance().visibleSize();
  const float w = visible.width;
  const float h = visible.height;

  // Every other overlay part hangs under this sprite, directly or through the board, so removing
  // it takes the whole overlay away.
  auto* bg = engine::Sprite::create("Adloading/bg.png");
  bg->setPosition({0, 0});
  bg->setAnchorPoint({0, 0});
  layer->addChild(bg, 20);
  overlayBg = bg;
  if (auto* menu = overlayMenu.get()) menu->setEnabled(false);

  // Offsets are shares of the visible height from the centre: at 640 x 960 the strip lies at (320,
  // 153.6) and the board at (320, 604.8).
  stripPosition = {0.5f * w, 0.5f * h - h * 34 / 100};
  textBgPosition = {0.5f * w, 0.5f * h + h * 13 / 100};

  // exitMenu reads this key when its dialog closes, and keeps the banner hidden while it is true.
  StoredKeys::kIsOnLoading.write(true);
  SendMessageWithParams("hideAd", nullptr);
  layer->setScaleY(1.0f);

  auto* backdrop = engine::Sprite::create("Adloading/bg.png");
  backdrop->setPosition({0.5f * w, 0.5f * h});
  bg->addChild(backdrop, 1);
  // The backdrop is turned a quarter when the screen is taller than wide.
  if (w < h) backdrop->setRotation(90);

  auto* board = engine::Sprite::create("Adloading/textBg.png");
  board->setPosition(textBgPosition);
  bg->addChild(board, 2);
  overlayTextBg = board;
  const double bw = board->contentSize().width;
  const double bh = board->contentSize().height;
  // These positions are in the board's own coordinates, since both sprites become its children: a
  // 400 x 200 board puts pub at (200, 151.4) and title at (200, 92.6).
  pubPosition = {static_cast<float>(0.5 * bw), static_cast<float>(0.5 * bh + bh * 25.7 / 100)};
  titlePosition = {static_cast<float>(0.5 * bw), static_cast<float>(0.5 * bh - bh * 3.7 / 100)};

  auto* pub = engine::Sprite::create("Adloading/pub.png");
  pub->setPosition(pubPosition);
  board->addChild(pub, 2);
  overlayPub = pub;
  auto* title = engine::Sprite::create("Adloading/title.png");
  title->setPosition(titlePosition);
  board->addChild(title, 2);
  overlayTitle = title;

  auto* strip = engine::Sprite::create("Adloading/strip.png");
  strip->setPosition(stripPosition);
  bg->addChild(strip, 3);
  overlayStrip = strip;

  auto* progress = engine::ProgressBar::create(engine::Sprite::create("Adloading/bar.png"));
  progress->setPosition(stripPosition);
  // The bar changes in width only, and the midpoint at x = 0 makes it grow from the left edge.
  progress->setBarChangeRate({1, 0});
  progress->setMidpoint({0, 0.5f});
  progress->setPercentage(0);
  bg->addChild(progress, 2);
  overlayProgress = progress;

  auto* particles = engine::ParticleSystem::create("Adloading/title.plist");
  // An unreadable particle file just leaves the overlay without the effect.
  if (particles) {
    particles->setPosition(board->position());
    bg->addChild(particles, 2);
    particles->resetSystem();
    overlayParticles = particles;
  }

  // Two loops run at once, one of 2 s up and down and one of 4.2 s sideways, so the title sways
  // without an obvious repeat.
  title->runAction(bob({0, 10}, 1.0));
  title->runAction(bob({5, 0}, 2.1));
}

// Two timelines run side by side. With loadSeconds 5 and showSeconds 3, the bar starts at 1 s and
// is full at 6 s, when the banner returns; the overlay goes at 6.2 s, and the ad is asked for at 4
// s. The closing steps run on the bar, so stopping its actions cancels them, while the show
// request runs on this node.
void loadAd::scheduleTimedClose(int loadSeconds, int showSeconds) {
  overlayProgress.get()->runAction(engine::Sequence::create({
      engine::DelayTime::create(1.0),
      engine::ProgressTo::create(loadSeconds, 100),
      engine::CallFunc::create([this] { closeOnTimer("i am back form hell"); }),
      engine::DelayTime::create(0.2),
      engine::CallFunc::create([this] { removeOverlay(); }),
  }));
  runAction(engine::Sequence::create({
      engine::DelayTime::create(showSeconds + 1),
      engine::CallFunc::create([this] { requestShow(); }),
  }));
}

// The ad is asked for at 0.2 s and the overlay closes at 0.4 s, with the bar left at zero. The
// whole sequence runs on this node, not on the bar.
void loadAd::scheduleQuickClose() {
  runAction(engine::Sequence::create({
      engine::DelayTime::create(0.2),
      engine::CallFunc::create([this] { requestShow(); }),
      engine::DelayTime::create(0.2),
      engine::CallFunc::create([this] {
        closeOnTimer("i am back form another hell");
        removeOverlay();
      }),
  }));
}

void loadAd::requestShow() {
  // Clearing the group drops returnFromAD, so from here on the group answers only to the closing
  // of the ad.
  NDKHelper::RemoveSelectorsInGroup("AdSelectors");
  NDKHelper::AddSelector("AdSelectors", "onCloseReturn",
                         static_cast<SEL_CallFuncND>(&loadAd::onCloseReturn), this);
  SendMessageWithParams("loadAdMobInterstitial", adMobBundle());
}

void loadAd::closeOnTimer(const char* backLine) {
  // The key is cleared and the host refitted while the overlay still covers it; removeOverlay
  // follows 0.2 s later in the timed route and at once in the quick one.
  StoredKeys::kIsOnLoading.write(false);
  SendMessageWithParams("showAd", nullptr);
  setSceneScale(overlayLayer.get());
  engine::logMessage(engine::LogPriority::Info, "ad", "%s", backLine);
}

void loadAd::removeOverlay() {
  // The handle reads null once the sprite is gone, so a second call only enables the menu again.
  if (engine::Sprite* bg = overlayBg.get()) bg->removeFromParent();
  if (auto* menu = overlayMenu.get()) menu->setEnabled(true);
}

void loadAd::returnFromAD(engine::Node*, void*) {
  // Only logs: the overlay's timing does not wait for this answer.
  engine::logMessage(engine::LogPriority::Info, "ad", "i am called returnFromAD");
}

void loadAd::onCloseReturn(engine::Node*, void*) {
  engine::logMessage(engine::LogPriority::Info, "ad", "i am called onCloseReturn");
  // Cancels the timed close still pending on the bar; the handle is null if the overlay has
  // already gone.
  if (engine::ProgressBar* progress = overlayProgress.get()) progress->stopAllActions();
  setSceneScale(overlayLayer.get());
  StoredKeys::kIsOnLoading.write(false);
  removeOverlay();
}
