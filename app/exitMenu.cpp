/*
 * Runs the exit dialog as a panel over a host scene. init fits the host under the banner, then
 * loads the plain dialog at once or asks the server for the exit rules; both routes end with the
 * back key being listened for. The back key toggles the dialog: opening hides the banner and turns
 * the host's menu off, closing turns the menu on and fits the host again. cleanup ends the
 * listening.
 */
#include "app/exitMenu.h"

#include "app/QuitGame.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HttpClient.h"
#include "promo/Promotion.h"
#include "promo/PromotionServer.h"
#include "promo/SendMessageWithParams.h"

exitMenu* exitMenu::createExitMenu(engine::Menu* menu, engine::Layer* layer) {
  return create(menu, layer);
}

exitMenu* exitMenu::create(engine::Menu* menu, engine::Layer* layer) {
  return LayerFactory<exitMenu>::create(menu, layer);
}

exitMenu* exitMenu::addTo(engine::Layer* host, engine::Menu* menu) {
  exitMenu* panel = createExitMenu(menu, host);
  if (!panel) return nullptr;
  panel->setGlobalZOrder(10);
  host->addChild(panel, 30);
  return panel;
}

bool exitMenu::init(engine::Menu* menu, engine::Layer* layer) {
  if (!loadAd::init()) return false;
  host.attach(menu, layer);
  // The two flags are read before fitHost, which tests them. This one keeps its value for the
  // panel's life, while the loading flag is read again at each close.
  isOnMainCopy = StoredKeys::kIsOnMain.read();
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  exitDownloaded = StoredKeys::kDownloadExitImageComplete.read();
  setSwallowsTouches(true);
  setTouchEnabled(true);

  Promotion::instance()->callForLinks();
  fitHost();

  // Set before the branch: loadDefault clears it at once, while the server route leaves it set,
  // and touches ignored, until the answer arrives.
  exitNotReady = true;
  dialog.exitLayout = 0;
  exitRulesText = StoredKeys::kRulesExitMetaResponce.read();
  // Without a finished image download there are no icons for a promotion, so the server is not
  // asked and the dialog is ready when init returns.
  if (!exitDownloaded) {
    loadDefault();
  } else {
    PanelHost::requestText(this, PromotionServer::kExitRulesPath,
                           &exitMenu::onHttpRequestCompleted);
  }
  return true;
}

void exitMenu::loadDefault() {
  exitNotReady = false;
  exitShown = false;
  PanelHost::listenForBackKey(this, dialog);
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
  exitNotReady = false;
  exitShown = false;
  PanelHost::listenForBackKey(this, dialog);
  // This also fills exitIds, which openStoreFor needs when an app is tapped later.
  if (PanelHost::loadExitDialog(this, dialog, exitRulesText, exitIds)) dialog.showRandomLayout();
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
      // Needs no break, since quitGame does not return.
      quitGame();
  }
  return false;
}

void exitMenu::onBackKey() {
  if (exitShown) {
    closeDialog();
    return;
  }
  // A layout is picked anew at every opening, so the promotion can look different each time.
  if (dialog.hasPromotion()) dialog.showRandomLayout();
  exitShown = true;
  SendMessageWithParams("hideAd", nullptr);
  host.unscale();
  disableSceneTouch();
  dialog.playIn();
  host.setMenuEnabled(false);
}

void exitMenu::closeDialog() {
  exitShown = false;
  restoreBanner();
  // Scene touches, disabled at opening, come back only after 0.5 s, to leave time for the dialog
  // to slide out.
  after(kTransitionSeconds, [] { enableSceneTouch(); });
  dialog.playOut();
  host.setMenuEnabled(true);
}

void exitMenu::fitHost() {
  SendMessageWithParams("showAd", nullptr);
  // The host is squeezed first and stretched back if either flag is set: with isOnLoadingCopy true
  // it ends at scale 1 with the banner hidden.
  setSceneScale(host.hostLayer.get());
  if (isOnMainCopy || isOnLoadingCopy) {
    SendMessageWithParams("hideAd", nullptr);
    host.unscale();
  }
}

void exitMenu::restoreBanner() {
  // An ad-loading overlay may have come or gone since the last reading.
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  fitHost();
}

void exitMenu::cleanup() {
  dialog.stopListeningForBackKey();
  loadAd::cleanup();
}
