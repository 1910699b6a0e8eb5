#pragma once

#include <array>
#include <string>

#include "app/ExitDialog.h"
#include "engine/base/Ref.h"
#include "promo/PromotionServer.h"

namespace engine {
class Layer;
class Menu;
}  // namespace engine

// What an overlay panel (the house-ad panel, the exit panel) keeps of the scene it lies over:
// the scene's menu, off while a part of the panel is up, and its layer, which the banner
// squeezes and an open part stretches back; and the panel's exit dialog with its back key.
// Both are held weakly: the panel lies in the host's own tree.
class PanelHost {
 public:
  void attach(engine::Menu* menu, engine::Layer* layer);
  void setMenuEnabled(bool enabled) const;
  // The host at its full height again, as under an open part no banner shows.
  void unscale() const;

  // From now on the released back key calls the panel's onBackKey, for as long as the panel
  // lives; the dialog listens once.
  template <class Panel>
  static void listenForBackKey(Panel* panel, ExitDialog& dialog) {
    engine::WeakHandle<Panel> handle(panel);
    dialog.listenForBackKey([handle] {
      if (Panel* self = handle.get()) self->onBackKey();
    });
  }

  // Asks the maker's server for one of its texts; the answer reaches the panel's handler
  // only while the panel lives.
  template <class Panel>
  static void requestText(Panel* panel, const char* path,
                          void (Panel::*completed)(const engine::HttpResponse&)) {
    engine::WeakHandle<Panel> handle(panel);
    PromotionServer::requestText(path, [handle, completed](const engine::HttpResponse& response) {
      if (Panel* self = handle.get()) (self->*completed)(response);
    });
  }

  // The promotion dialog when the exit rules name apps and their downloaded sheet reads;
  // the plain one otherwise, since icons that do not match the store pages they open are worse
  // than none. True for the promotion dialog; the rules' ids land in exitIds.
  static bool loadExitDialog(engine::Node* panel, ExitDialog& dialog,
                             const std::string& exitRulesText, std::array<std::string, 4>& exitIds);

  engine::WeakHandle<engine::Menu> hostMenu;
  engine::WeakHandle<engine::Layer> hostLayer;
};
