/*
 * Builds the panel from its scene file and decides what slides in, using texts, image paths and
 * download flags that are already in the stored keys. init loads the nodes, then starts two
 * separate paths: one for the ad, badge and privacy notice, one for the exit dialog. On each path
 * a request that succeeds applies the stored text, and a request that fails, or is not worth
 * sending, leads to the matching default. Delayed steps go through after and read the members when
 * they run, so a state change in between counts.
 */
#include "app/mainAd.h"

#include "common/StoredKeys.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/services/HttpClient.h"
#include "promo/PromotionServer.h"
#include "promo/RulesText.h"

namespace {

constexpr const char* kTag = "mainAd";
constexpr const char* kPanelFile = "mainAdPort.csb";
constexpr int kBadgeIcons = 4;
constexpr float kTouchLockSeconds = 1.0f;

// Returns null without logging when the parent is null, so a chain of lookups reports a missing
// node once: without "modal", its "cross", "link" and "btnOk" add no messages. Callers must expect
// null.
engine::Node* namedChild(engine::Node* parent, const char* name) {
  if (!parent) return nullptr;
  engine::Node* child = parent->childByName(name);
  if (!child) {
    engine::logMessage(engine::LogPriority::Error, kTag, "%s has no node \"%s\"", kPanelFile, name);
  }
  return child;
}

engine::Sprite* namedSprite(engine::Node* parent, const char* name) {
  engine::Node* child = namedChild(parent, name);
  auto* sprite = dynamic_cast<engine::Sprite*>(child);
  // A missing child was already logged by namedChild, so this reports a node of the wrong type
  // alone.
  if (child && !sprite) {
    engine::logMessage(engine::LogPriority::Error, kTag, "\"%s\" in %s is not a sprite", name,
                       kPanelFile);
  }
  return sprite;
}

// A part whose image never arrived can neither be seen nor hit.
void hideImage(engine::Node* image) {
  if (!image) return;
  // Both properties are cleared because the touch code tests the ad by opacity and the badge by
  // visibility.
  image->setVisible(false);
  image->setOpacity(0);
}

// A downloaded picture that cannot be read leaves its part hidden, as one that never came.
engine::Texture* readPicture(const std::string& path) {
  engine::Texture* picture = engine::TextureCache::instance().addImage(path);
  if (!picture) {
    engine::logMessage(engine::LogPriority::Warn, kTag, "cannot read %s; that part stays hidden",
                       path.c_str());
  }
  return picture;
}

}  // namespace

mainAd* mainAd::createmainAd(engine::Menu* menu, engine::Layer* layer) {
  return create(menu, layer);
}

mainAd* mainAd::create(engine::Menu* menu, engine::Layer* layer) {
  return LayerFactory<mainAd>::create(menu, layer);
}

// The order matters: the download flags are read before the branches that use them, and loadPanel
// fills the node pointers before any image is hidden. Both defaults can run inside this call, so
// the panel must be complete by then.
bool mainAd::init(engine::Menu* menu, engine::Layer* layer) {
  if (!loadAd::init()) return false;
  host.attach(menu, layer);
  isOnMainCopy = StoredKeys::kIsOnMain.read();
  adDownloaded = StoredKeys::kDownloadAdImageComplete.read();
  thumbDownloaded = StoredKeys::kDownloadThumbImageComplete.read();
  exitDownloaded = StoredKeys::kDownloadExitImageComplete.read();
  // Cleared first, since loadDefault below may set it to true again at once.
  StoredKeys::kIsAdShowing.write(false);

  setTouchEnabled(true);
  loadPanel();
  if (!adDownloaded) hideImage(adImage);
  // The badge waits for the rules even with its sheet downloaded: only they name its apps,
  // and without them it would show the bundled picture and open nothing.
  hideImage(newApps);
  after(kTouchLockSeconds, [] { enableSceneTouch(); });

  rulesText = StoredKeys::kRulesMetaResponce.read(StoredKeys::kNothingReceived);
  if (rulesText == StoredKeys::kNothingReceived) {
    loadDefault();
  } else {
    requestRules();
  }
  exitRulesText = StoredKeys::kRulesExitMetaResponce.read();
  if (exitDownloaded) {
    requestExitRules();
  } else {
    loadDefault2();
  }
  return true;
}

void mainAd::loadPanel() {
  panelNode = engine::SceneFileLoader::createNode(kPanelFile);
  if (!panelNode) return;
  panelNode->setPosition({320, 480});
  panelNode->setAnchorPoint({0.5f, 0.5f});
  panelNode->setGlobalZOrder(20);
  addChild(panelNode, 0);
  panelTimeline = engine::SceneFileLoader::createTimeline(kPanelFile);
  if (panelTimeline) {
    panelNode->runAction(panelTimeline);
    // Holds the panel on its first frame until playPanel starts a named animation.
    panelTimeline->gotoFrameAndPause(0);
  }

  adImage = namedSprite(panelNode, "ad");
  // Two nodes are called "cross", so each is looked up under its own parent, the ad here and the
  // notice below.
  adClose = namedChild(adImage, "cross");
  newApps = namedSprite(panelNode, "newImg");
  newAppsImages = namedChild(newApps, "newAppImages");
  privacyButton = namedChild(panelNode, "privacyBtn");
  engine::Node* notice = namedChild(panelNode, "modal");
  policyClose = namedChild(notice, "cross");
  policyLink = namedChild(notice, "link");
  policyOk = namedChild(notice, "btnOk");
  if (policyLink) {
    policyLink->setPosition({13, 260});
    policyLink->setAnchorPoint({0, 0});
  }
}

void mainAd::requestRules() {
  PanelHost::requestText(this, PromotionServer::kRulesPath, &mainAd::onHttpRequestCompleted);
}

// The text to apply was read in init, before the request went out, so a key written since then is
// not seen here.
void mainAd::onHttpRequestCompleted(const engine::HttpResponse& response) {
  if (!response.ok()) {
    loadDefault();
    return;
  }
  applyRules();
}

// Hiding the privacy button is more than looks: onTouchBegan passes taps to the notice only while
// the button exists and is hidden. policyShown is set before the slide starts, so a close during
// the delay can clear it and cancel the animation.
void mainAd::loadDefault() {
  setShown(privacyButton, false);
  enableSceneTouch();
  setScaleY(1.0f);
  StoredKeys::kIsAdShowing.write(true);
  policyShown = true;
  // A back press in the meantime has closed it already.
  after(kSlideInDelay, [this] {
    if (policyShown) playPanel("policyInComing");
  });
}

void mainAd::applyRules() {
  if (RulesText::isAbsent(rulesText)) {
    // Opacity alone is enough here, since init has already made the badge invisible.
    if (newApps) newApps->setOpacity(0);
    loadDefault();
    return;
  }
  const RulesText rules = RulesText::parse(rulesText);
  rulesFields = rules.rulesFields;
  rulesFlagA = rules.rulesFlagA;
  rulesFlagB = rules.rulesFlagB;
  useCaseValue = rules.useCaseValue;
  loadValue = rules.loadValue;
  showValue = rules.showValue;
  rules.storeInterstitialTimings();
  // The ids must be in place before the badge is shown, because a tap on it looks up the id of the
  // current icon.
  newAppIds = rules.newAppIds;

  const std::string newImagePath = StoredKeys::kNewImagePath.read(StoredKeys::kNothingReceived);
  if (thumbDownloaded && newImagePath != StoredKeys::kNothingReceived) showNewApps(newImagePath);
  applyFlagTables();
}

// The flags choose the result. Both true: the button and the stored key stay as they are and
// nothing slides in. A false, B true: the button is hidden and the notice slides in. A true, B
// false: the button is shown and the ad slides in. Both false: the button is hidden and the ad
// slides in. Without a readable ad picture no slide follows in any of these cases.
void mainAd::applyFlagTables() {
  if (!(rulesFlagA && rulesFlagB)) {
    setShown(privacyButton, rulesFlagA);
    StoredKeys::kIsAdShowing.write(true);
  }
  const std::string adImagePath = StoredKeys::kAdImagePath.read(StoredKeys::kNothingReceived);
  if (!adDownloaded || adImagePath == StoredKeys::kNothingReceived) return;
  engine::Texture* picture = readPicture(adImagePath);
  if (!picture) return;
  if (adImage) adImage->setTexture(picture);
  enableSceneTouch();
  after(kSlideInDelay, [this] {
    if (rulesFlagA && rulesFlagB) return;
    if (!rulesFlagA && rulesFlagB) {
      playPanel("policyInComing");
      policyShown = true;
    } else {
      playPanel("adIncoming");
    }
  });
}

void mainAd::showNewApps(const std::string& imagePath) {
  if (!newApps) return;
  engine::Texture* sheet = readPicture(imagePath);
  if (!sheet) return;
  newApps->setTexture(sheet);
  // The index starts over with the new sheet, so the icon shown and the id a tap opens agree from
  // the start.
  newAppIndex = 0;
  showNewAppIcon();
  newApps->setVisible(true);
  newApps->setOpacity(255);
  if (newAppsImages) {
    newAppsImages->setPosition({60.22f, 67.58f});
    newAppsImages->setVisible(true);
    newAppsImages->setOpacity(255);
  }
  animateNewApps();
}

void mainAd::showNewAppIcon() {
  if (!newApps) return;
  const float edge = static_cast<float>(iconSize);
  // The sheet is a grid of two columns, filled row by row. With an edge of 120, index 1 gives the
  // corner (120, 0), index 2 gives (0, 120) and index 3 gives (120, 120).
  newApps->setTextureRect({edge * static_cast<float>(newAppIndex % 2),
                           edge * static_cast<float>(newAppIndex / 2), edge, edge});
}

void mainAd::animateNewApps() {
  runAction(engine::SequenceBuilder()
                .wait(kBadgeSeconds)
                .call([this] {
                  // Runs 0, 1, 2, 3 and back to 0, a full round in 2.8 seconds. The count must
                  // match the size of newAppIds, which is indexed with the same number.
                  newAppIndex = (newAppIndex + 1) % kBadgeIcons;
                  showNewAppIcon();
                })
                .forever());
}

void mainAd::requestExitRules() {
  PanelHost::requestText(this, PromotionServer::kExitRulesPath, &mainAd::onHttpRequestCompleted2);
}

void mainAd::loadDefault2() {
  // With firstBack cleared, a second back press over the initial notice goes on to the exit dialog
  // instead of closing the notice again.
  firstBack = false;
  exitShown = false;
  PanelHost::listenForBackKey(this, exitDialog);
  exitDialog.load(this, ExitDialog::Kind::Plain);
}

void mainAd::onHttpRequestCompleted2(const engine::HttpResponse& response) {
  if (!response.ok()) {
    loadDefault2();
    return;
  }
  exitShown = false;
  PanelHost::listenForBackKey(this, exitDialog);
  PanelHost::loadExitDialog(this, exitDialog, exitRulesText, exitIds);
}

void mainAd::cleanup() {
  // The listener was set up with this panel, so it is dropped before the base class cleans up.
  exitDialog.stopListeningForBackKey();
  loadAd::cleanup();
}

void mainAd::playPanel(const char* animation) {
  if (panelTimeline) panelTimeline->play(animation, false);
}

void mainAd::setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}
