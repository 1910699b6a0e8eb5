/*
 * Acts on the host scene's menu and layer through weak handles checked at each use, so a missing
 * menu or a host already gone is skipped. It also decides which form an exit dialog takes.
 */
#include "app/PanelHost.h"

#include "common/StoredKeys.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "promo/ExitRulesText.h"

void PanelHost::attach(engine::Menu* menu, engine::Layer* layer) {
  hostMenu = menu;
  hostLayer = layer;
}

void PanelHost::setMenuEnabled(bool enabled) const {
  if (engine::Menu* menu = hostMenu.get()) menu->setEnabled(enabled);
}

void PanelHost::unscale() const {
  if (engine::Layer* layer = hostLayer.get()) layer->setScaleY(1.0f);
}

bool PanelHost::loadExitDialog(engine::Node* panel, ExitDialog& dialog,
                               const std::string& exitRulesText,
                               std::array<std::string, 4>& exitIds) {
  // The promotion form is loaded first because the icon sheet is tried on it; without a stored
  // path, or if the sheet fails, the plain form is loaded in its place.
  dialog.load(panel, ExitDialog::Kind::Promotion);
  exitIds = ExitRulesText::parse(exitRulesText).exitIds;
  const std::string imagePath = StoredKeys::kExitImagePath.read(StoredKeys::kNothingReceived);
  if (imagePath != StoredKeys::kNothingReceived && dialog.showIconSheet(imagePath)) return true;
  dialog.load(panel, ExitDialog::Kind::Plain);
  return false;
}
