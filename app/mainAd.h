#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/ExitDialog.h"
#include "app/LayerFactory.h"
#include "app/PanelHost.h"
#include "app/loadAd.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Layer;
class Menu;
class Node;
class Sprite;
class Timeline;
struct HttpResponse;
}  // namespace engine

// The main menu's overlay panel: the maker's house ad, the new-apps badge, the privacy
// notice and the main menu's exit dialog. What shows is decided by the stored rules text
// the promotion fetch left; the panel owns the back key on the main menu.
class mainAd : public loadAd {
 public:
  static constexpr float kTransitionSeconds = 0.5f;
  static constexpr float kSlideInDelay = 0.1f;
  static constexpr float kBadgeSeconds = 0.7f;
  // An image counts as on screen from this opacity on (it fades while sliding).
  static constexpr int kOpaque = 251;

  // Both give a panel over the layer; the menu (may be null) is off while a part is up.
  static mainAd* createmainAd(engine::Menu* menu, engine::Layer* layer);
  static mainAd* create(engine::Menu* menu, engine::Layer* layer);
  bool init(engine::Menu* menu, engine::Layer* layer);

  // No rules: only the privacy notice slides in.
  void loadDefault();
  // No exit images: the plain exit dialog with "yes" and "no".
  void loadDefault2();
  void animateNewApps();
  // The responses only say when to apply the stored texts; their bodies are not read.
  void onHttpRequestCompleted(const engine::HttpResponse& response);
  void onHttpRequestCompleted2(const engine::HttpResponse& response);

  // Never claims the touch, so the main menu underneath gets it too.
  bool onTouchBegan(engine::Touch& touch) override;
  // The back key (or backspace) was released.
  void onBackKey();
  void cleanup() override;

  PanelHost host;
  engine::Node* panelNode = nullptr;
  engine::Timeline* panelTimeline = nullptr;
  engine::Sprite* adImage = nullptr;
  engine::Node* adClose = nullptr;
  engine::Sprite* newApps = nullptr;
  engine::Node* newAppsImages = nullptr;
  engine::Node* privacyButton = nullptr;
  engine::Node* policyClose = nullptr;
  engine::Node* policyLink = nullptr;
  engine::Node* policyOk = nullptr;
  // exitNode, exitTimeline, exitPanelText, its buttons and exitLayout.
  ExitDialog exitDialog;

  std::string rulesText;
  std::string exitRulesText;
  std::vector<std::string> rulesFields;
  std::array<std::string, 4> newAppIds;
  std::array<std::string, 4> exitIds;
  bool rulesFlagA = false;
  bool rulesFlagB = true;
  int useCaseValue = 0;
  int loadValue = 0;
  int showValue = 0;
  int newAppIndex = 0;
  int iconSize = 120;
  bool exitShown = false;
  bool policyShown = false;
  bool policyClosedByBack = false;
  bool firstBack = true;
  bool isOnMainCopy = false;
  bool isOnLoadingCopy = false;
  bool adDownloaded = false;
  bool thumbDownloaded = false;
  bool exitDownloaded = false;

 private:
  friend LayerFactory<mainAd>;
  mainAd() = default;

  // A missing file was logged by the loader; the panel then shows nothing.
  void loadPanel();
  void requestRules();
  void requestExitRules();
  void applyRules();
  void showNewApps(const std::string& imagePath);
  void showNewAppIcon();
  // Privacy button and "isAdShowing" after the rules, and what slides in 0.1 s later.
  void applyFlagTables();

  void playPanel(const char* animation);
  // Switches the scene's touches and the host menu back on once a slide is over.
  void finishTransition(float seconds);
  void closeAd(bool openAdStorePage);
  void openPrivacyNotice();
  void closePrivacyNotice();
  void restorePrivacyButton();
  void openPrivacyPage();
  void privacyNoticeTouched(engine::Vec2 location);
  void openExitDialog();
  void closeExitDialog();
  void exitDialogTouched(engine::Vec2 location);
  static void setShown(engine::Node* node, bool shown);
};
