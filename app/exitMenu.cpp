#include "app/exitMenu.h"

#include "app/QuitGame.h"
#include "app/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HttpClient.h"
#include "promo/ExitRulesText.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "promo/SendMessageWithParams.h"

exitMenu* exitMenu::createExitMenu(engine::Menu* menu, engine::Layer* layer) {
  return create(menu, layer);
}

exitMenu* exitMenu::create(engine::Menu* menu, engine::Layer* layer) {
  return LayerFactory<exitMenu>::create(menu, layer);
}

bool exitMenu::init(engine::Menu* menu, engine::Layer* layer) {
  if (!loadAd::init()) return false;
  hostMenu = menu;
  hostLayer = layer;
  isOnMainCopy = StoredKeys::kIsOnMain.read();
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  exitDownloaded = StoredKeys::kDownloadExitImageComplete.read();
  setSwallowsTouches(true);
  setTouchEnabled(true);

  Promotion::instance()->callForLinks();
  fitHost();

  exitNotReady = true;
  dialog.exitLayout = 0;
  exitRulesText = StoredKeys::kRulesExitMetaResponce.read();
  if (!exitDownloaded) {
    loadDefault();
  } else {
    engine::WeakHandle<exitMenu> self(this);
    PromotionServer::requestText(PromotionServer::kExitRulesPath,
                                 [self](const engine::HttpResponse& response) {
                                   if (exitMenu* panel = self.get()) {
                                     panel->onHttpRequestCompleted(response);
                                   }
                                 });
  }
  return true;
}

void exitMenu::loadDefault() {
  exitNotReady = false;
  exitShown = false;
  listenForBackKey();
  dialog.load(this, ExitDialog::Kind::Plain);
}

void exitMenu::onHttpRequestCompleted(const engine::HttpResponse& response) {
  if (!response.ok()) {
    engine::logMessage(engine::LogPriority::Info, "exit",
                       "exit rules not answered (status %ld); the plain dialog it is",
                       response.statusCode);
    loadDefault();
    return;
  }
  dialog.load(this, ExitDialog::Kind::Promotion);
  exitNotReady = false;
  exitIds = ExitRulesText::parse(exitRulesText).exitIds;
  exitShown = false;
  listenForBackKey();
  // A sheet that no longer reads counts as never downloaded: icons that do not match the
  // store pages they open are worse than none.
  const std::string imagePath = StoredKeys::kExitImagePath.read("NULL");
  if (imagePath == "NULL" || !dialog.showIconSheet(imagePath)) {
    dialog.load(this, ExitDialog::Kind::Plain);
    return;
  }
  dialog.showRandomLayout();
}

bool exitMenu::onTouchBegan(engine::Touch& touch) {
  if (exitNotReady) return false;
  const ExitDialog::Target target = dialog.hitTest(touch.location);
  switch (target) {
    case ExitDialog::Target::No:
      closeDialog();
      break;
    case ExitDialog::Target::Rate:
      closeDialog();
      dialog.openStoreFor(target, exitIds);
      break;
    case ExitDialog::Target::Ad0:
    case ExitDialog::Target::Ad1:
      dialog.openStoreFor(target, exitIds);
      closeDialog();
      break;
    case ExitDialog::Target::None:
      break;
    case ExitDialog::Target::Yes:
      quitGame();
  }
  return false;
}

void exitMenu::onBackKey() {
  if (exitShown) {
    closeDialog();
    return;
  }
  if (dialog.hasPromotion()) dialog.showRandomLayout();
  exitShown = true;
  SendMessageWithParams("hideAd", nullptr);
  unscaleHost();
  disableSceneTouch();
  dialog.playIn();
  setHostMenuEnabled(false);
}

void exitMenu::closeDialog() {
  exitShown = false;
  restoreBanner();
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kTransitionSeconds),
      engine::CallFunc::create([] { enableSceneTouch(); }),
  }));
  dialog.playOut();
  setHostMenuEnabled(true);
}

void exitMenu::fitHost() {
  SendMessageWithParams("showAd", nullptr);
  setSceneScale(hostLayer.get());
  if (isOnMainCopy || isOnLoadingCopy) {
    SendMessageWithParams("hideAd", nullptr);
    unscaleHost();
  }
}

void exitMenu::restoreBanner() {
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  fitHost();
}

void exitMenu::unscaleHost() {
  if (engine::Layer* layer = hostLayer.get()) layer->setScaleY(1.0f);
}

void exitMenu::setHostMenuEnabled(bool enabled) {
  if (engine::Menu* menu = hostMenu.get()) menu->setEnabled(enabled);
}

void exitMenu::listenForBackKey() {
  engine::WeakHandle<exitMenu> panel(this);
  dialog.listenForBackKey([panel] {
    if (exitMenu* self = panel.get()) self->onBackKey();
  });
}

void exitMenu::cleanup() {
  dialog.stopListeningForBackKey();
  loadAd::cleanup();
}
