#pragma once

#include <array>
#include <string>

#include "app/ExitDialog.h"
#include "app/LayerFactory.h"
#include "app/PanelHost.h"
#include "app/loadAd.h"
#include "engine/base/Ref.h"

namespace engine {
class Layer;
class Menu;
struct HttpResponse;
}  // namespace engine

// The exit dialog of every screen after the main menu: the back key slides it in and out,
// "yes" quits, the promoted apps and rate-us open store pages. Creating it refreshes the
// promotion data and fits the host under the banner. The host gives it global z 10 and adds
// it at z 30.
class exitMenu : public loadAd {
 public:
  static constexpr float kTransitionSeconds = 0.5f;

  // Both give a panel for the host layer; the menu (may be null) is off while it is open.
  static exitMenu* createExitMenu(engine::Menu* menu, engine::Layer* layer);
  // The panel as every host adds it: over the host's own art (global z 10) at z 30.
  static exitMenu* addTo(engine::Layer* host, engine::Menu* menu);
  static exitMenu* create(engine::Menu* menu, engine::Layer* layer);
  bool init(engine::Menu* menu, engine::Layer* layer);

  // The plain dialog, with "yes" and "no" only.
  void loadDefault();
  // The promotion dialog once the exit rules answer; the body is not read, the stored text is.
  void onHttpRequestCompleted(const engine::HttpResponse& response);

  // Never claims the touch, so the host gets it too.
  bool onTouchBegan(engine::Touch& touch) override;
  void onBackKey();
  void cleanup() override;

  PanelHost host;
  ExitDialog dialog;
  bool exitShown = false;
  bool exitNotReady = true;
  bool isOnMainCopy = false;
  bool isOnLoadingCopy = false;
  bool exitDownloaded = false;
  std::string exitRulesText;
  std::array<std::string, 4> exitIds;

 private:
  friend LayerFactory<exitMenu>;
  exitMenu() = default;

  // Shows the banner and squeezes the host under it, unless an overlay or the main menu wants
  // the banner hidden.
  void fitHost();
  void restoreBanner();
  void openDialog();
  void closeDialog();
};
