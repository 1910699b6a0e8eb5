/*
 * Turns taps and the back key into closing, opening or following one part of the panel.
 * onTouchBegan and onBackKey each test the parts in a fixed order and act on the first match. The
 * handlers switch the scene's touches off, start a slide and let a delayed step switch touches and
 * the host menu on again. They share policyShown, exitShown and the privacy button's visibility,
 * which together say what is up.
 */
#include <string>

#include "app/QuitGame.h"
#include "app/mainAd.h"
#include "common/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/services/UrlOpener.h"
#include "promo/PromotionServer.h"
#include "promo/SendMessageWithParams.h"
#include "promo/StoreLink.h"

namespace {

constexpr const char* kTag = "mainAd";
constexpr float kPrivacyPageSeconds = 0.2f;
constexpr size_t kAdLinkField = 7;

// Tested in the node's parent space, where its bounding box lies.
bool inside(const engine::Node* node, engine::Vec2 designPoint) {
  // A node without a parent has no space to test in, so it counts as not hit.
  if (!node || !node->parent()) return false;
  return node->boundingBox().containsPoint(node->parent()->convertToNodeSpace(designPoint));
}

bool isShown(const engine::Node* node) {
  return node && node->isVisible();
}

bool isOpaque(const engine::Node* node) {
  return node && node->opacity() >= mainAd::kOpaque;
}

}  // namespace

// The first match wins, so parts higher in the chain shield those below: while the exit dialog is
// up, the badge and the privacy button do not react.
bool mainAd::onTouchBegan(engine::Touch& touch) {
  const engine::Vec2 location = touch.location;
  // The cross is a child of the ad, so it is tested first; otherwise a tap on it that also lies in
  // the ad's box would open the store page.
  if (isOpaque(adImage) && inside(adClose, location)) {
    closeAd(false);
  } else if (isOpaque(adImage) && inside(adImage, location)) {
    closeAd(true);
  } else if (exitShown) {
    exitDialogTouched(location);
  } else if (isShown(newApps) && !policyShown && inside(newApps, location)) {
    disableSceneTouch();
    // newAppIndex stays within 0 to 3, and the id opened is that of the icon showing at the moment
    // of the tap.
    openStorePage(newAppIds[static_cast<size_t>(newAppIndex)]);
    finishTransition(kTransitionSeconds);
  } else if (isShown(privacyButton) && inside(privacyButton, location)) {
    openPrivacyNotice();
  } else if (privacyButton && !privacyButton->isVisible()) {
    privacyNoticeTouched(location);
  }
  return false;
}

void mainAd::privacyNoticeTouched(engine::Vec2 location) {
  if (inside(policyClose, location) || inside(policyOk, location)) {
    closePrivacyNotice();
    return;
  }
  if (!isShown(policyLink) || !inside(policyLink, location)) return;
  // Hidden at once so a second tap during the slide does not open the page again;
  // openPrivacyNotice shows it the next time.
  policyLink->setVisible(false);
  engine::logMessage(engine::LogPriority::Info, kTag, "current opacity = %d",
                     static_cast<int>(policyLink->opacity()));
  disableSceneTouch();
  engine::logMessage(engine::LogPriority::Info, kTag, "me clicked");
  openPrivacyPage();
  finishTransition(kPrivacyPageSeconds);
  policyShown = false;
  playPanel("policyOutGoing");
  restorePrivacyButton();
}

void mainAd::openPrivacyPage() {
  const std::string& url = PromotionServer::privacyPageUrl();
  if (url.empty()) {
    engine::logMessage(engine::LogPriority::Warn, kTag, "no privacy page address is set");
    return;
  }
  engine::openUrl(url);
}

void mainAd::exitDialogTouched(engine::Vec2 location) {
  const ExitDialog::Target target = exitDialog.hitTest(location);
  // A tap beside the dialog's targets leaves it open.
  if (target == ExitDialog::Target::None) return;
  if (target == ExitDialog::Target::Yes) quitGame();
  exitShown = false;
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  SendMessageWithParams("hideAd", nullptr);
  host.unscale();
  exitDialog.playOut();
  finishTransition(kTransitionSeconds);
  exitDialog.openStoreFor(target, exitIds);
}

void mainAd::onBackKey() {
  const bool anyImage = adDownloaded || thumbDownloaded;
  // Means that no ad or badge image was downloaded and the button is hidden, which is how
  // loadDefault leaves the panel. It can still hold after the notice is closed, so the two
  // branches below need flags of their own to let later presses through to the exit dialog.
  const bool initialNotice = privacyButton && !privacyButton->isVisible() && !anyImage;
  if (isOpaque(adImage) && anyImage) {
    closeAd(false);
  } else if (initialNotice && !policyClosedByBack) {
    policyClosedByBack = true;
    closePrivacyNotice();
  } else if (initialNotice && firstBack) {
    firstBack = false;
    closePrivacyNotice();
  } else if (!exitShown) {
    openExitDialog();
  } else {
    closeExitDialog();
  }
}

void mainAd::openExitDialog() {
  // Over the privacy notice the key only closes the notice, and the menu must come back
  // afterwards; sliding a notice out that is not up would flash it across the dialog.
  if (policyShown) {
    closePrivacyNotice();
    return;
  }
  if (exitDialog.hasPromotion()) exitDialog.showRandomLayout();
  exitDialog.playIn();
  exitShown = true;
  SendMessageWithParams("hideAd", nullptr);
  host.unscale();
  restorePrivacyButton();
  disableSceneTouch();
  // No finishTransition follows, so the menu stays off while the dialog is up; the paths that
  // close the dialog bring it back.
  host.setMenuEnabled(false);
}

void mainAd::closeExitDialog() {
  exitShown = false;
  isOnLoadingCopy = StoredKeys::kIsOnLoading.read();
  // isOnMainCopy dates from init, while the loading key was read afresh just above.
  if (isOnMainCopy || isOnLoadingCopy) {
    SendMessageWithParams("hideAd", nullptr);
    host.unscale();
  }
  exitDialog.playOut();
  finishTransition(kTransitionSeconds);
}

// Everything after the slide waits in the delayed step, the store page included, so the ad is gone
// before the player leaves. The choice is captured by value because the parameter has ended by
// then.
void mainAd::closeAd(bool openAdStorePage) {
  disableSceneTouch();
  playPanel("adOutGoing");
  after(kTransitionSeconds, [this, openAdStorePage] {
    enableSceneTouch();
    exitShown = false;
    if (openAdStorePage) {
      // Index 7 needs at least eight fields; with seven or fewer an empty link is passed on.
      openStorePage(rulesFields.size() > kAdLinkField ? rulesFields[kAdLinkField] : "");
    }
    StoredKeys::kIsAdShowing.write(false);
    host.setMenuEnabled(true);
  });
}

void mainAd::openPrivacyNotice() {
  disableSceneTouch();
  // The hidden button routes later taps to the notice, and the link must be shown again because
  // closing the notice hides it.
  setShown(privacyButton, false);
  setShown(policyLink, true);
  playPanel("policyInComing");
  StoredKeys::kIsAdShowing.write(true);
  policyShown = true;
  finishTransition(kTransitionSeconds);
}

void mainAd::closePrivacyNotice() {
  // Kept before the flag is cleared, since the back key can lead here when no notice is up.
  const bool wasShown = policyShown;
  disableSceneTouch();
  restorePrivacyButton();
  setShown(policyLink, false);
  policyShown = false;
  // A notice that is not up would flash back across the menu as it slid out again.
  if (wasShown) playPanel("policyOutGoing");
  after(kTransitionSeconds, [this] {
    enableSceneTouch();
    StoredKeys::kIsAdShowing.write(false);
    host.setMenuEnabled(true);
  });
}

void mainAd::restorePrivacyButton() {
  // Hidden only for A false and B true, which are also the values before any rules are applied.
  setShown(privacyButton, rulesFlagA || !rulesFlagB);
}

// Each disableSceneTouch needs a later counterpart, and this is the common one. closeAd and
// closePrivacyNotice have their own because they also clear kIsAdShowing in the same step.
void mainAd::finishTransition(float seconds) {
  after(seconds, [this] {
    enableSceneTouch();
    host.setMenuEnabled(true);
  });
}
