/*
 * Puts one of two dialog layouts on a parent node and answers which of its buttons a point hits.
 * load comes first: it drops the earlier dialog and looks up the parts that the other methods use,
 * and those methods cope with a missing part. The icon row and the downloaded sheet may come in
 * either order, as showLayout remembers the row and showIconSheet applies it. A hitTest result can
 * be passed on to openStoreFor. The back-key listener is separate and survives a reload.
 */
#include "app/ExitDialog.h"

#include <cstdlib>

#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "promo/StoreLink.h"

namespace {

constexpr const char* kTag = "exit";

// The bounding box is in the parent's space, which is why hitTest first converts the point into
// the panel text's space. A null button is not hit, so the plain dialog needs no special case.
bool contains(const engine::Node* button, engine::Vec2 pointInPanel) {
  return button && button->boundingBox().containsPoint(pointInPanel);
}

}  // namespace

bool ExitDialog::load(engine::Node* parent, Kind kind) {
  if (engine::Node* previous = exitNode) previous->removeFromParent();
  // The layout and the back-key listener outlive a reload; the nodes do not.
  exitNode = nullptr;
  exitTimeline = {};
  exitPanelText = nullptr;
  exitYes = nullptr;
  exitNo = nullptr;
  exitRate = nullptr;
  exitAd0 = nullptr;
  exitAd1 = nullptr;
  sheetShown_ = false;
  if (!parent) {
    engine::logMessage(engine::LogPriority::Error, kTag, "no parent for the exit dialog");
    return false;
  }
  const char* file = kind == Kind::Plain ? kPlainFile : kPromotionFile;
  engine::Node* node = engine::SceneFileLoader::createNode(file);
  if (!node) {
    engine::logMessage(engine::LogPriority::Error, kTag, "cannot load %s; no dialog to show", file);
    return false;
  }
  node->setPosition({320, 480});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setGlobalZOrder(20);
  parent->addChild(node, 0);
  exitNode = node;
  if (engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file)) {
    node->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    exitTimeline = timeline;
  }

  engine::Node* text = node->childByName("text");
  if (!text) {
    engine::logMessage(engine::LogPriority::Error, kTag, "%s has no node \"text\"", file);
    // Still true, since the dialog is on the parent and can slide; with no buttons found, hitTest
    // gives None.
    return true;
  }
  exitPanelText = text;
  exitYes = text->childByName("yes");
  exitNo = text->childByName("no");
  if (kind == Kind::Promotion) {
    exitRate = text->childByName("rateus");
    // A node of that name that is not a sprite counts as missing.
    exitAd0 = dynamic_cast<engine::Sprite*>(text->childByName("exitAd_0"));
    exitAd1 = dynamic_cast<engine::Sprite*>(text->childByName("exitAd_1"));
    if (!exitAd0 || !exitAd1) {
      engine::logMessage(engine::LogPriority::Warn, kTag, "%s lacks a promoted icon sprite", file);
    }
  }
  return true;
}

bool ExitDialog::showIconSheet(const std::string& imagePath) {
  engine::Sprite* left = exitAd0;
  engine::Sprite* right = exitAd1;
  if (!left || !right) return false;
  engine::Texture* sheet = engine::TextureCache::instance().addImage(imagePath);
  if (!sheet) {
    engine::logMessage(engine::LogPriority::Warn, kTag, "cannot read the icon sheet %s",
                       imagePath.c_str());
    return false;
  }
  left->setTexture(sheet);
  right->setTexture(sheet);
  sheetShown_ = true;
  showLayout(exitLayout);
  return true;
}

// Without a sheet only the row number is kept, for showIconSheet to apply. Row 1 starts at 200, so
// the left icon is cut at (0, 200) and the right one at (200, 200).
void ExitDialog::showLayout(int layout) {
  exitLayout = layout;
  if (!sheetShown_) return;
  const float top = kIconSize * static_cast<float>(layout);
  if (engine::Sprite* left = exitAd0) left->setTextureRect({0, top, kIconSize, kIconSize});
  if (engine::Sprite* right = exitAd1) {
    right->setTextureRect({kIconSize, top, kIconSize, kIconSize});
  }
}

void ExitDialog::showRandomLayout() {
  showLayout(std::rand() % 2);
}

void ExitDialog::playIn() {
  play("exitIn");
}

void ExitDialog::playOut() {
  play("exitOut");
}

void ExitDialog::play(const char* animationName) {
  if (engine::Timeline* timeline = exitTimeline.get()) timeline->play(animationName, false);
}

// Where boxes overlap the earlier test wins, so yes answers only where nothing else does.
ExitDialog::Target ExitDialog::hitTest(engine::Vec2 designPoint) const {
  const engine::Node* text = exitPanelText;
  if (!text) return Target::None;
  const engine::Vec2 point = text->convertToNodeSpace(designPoint);
  if (contains(exitNo, point)) return Target::No;
  if (contains(exitRate, point)) return Target::Rate;
  if (contains(exitAd0, point)) return Target::Ad0;
  if (contains(exitAd1, point)) return Target::Ad1;
  if (contains(exitYes, point)) return Target::Yes;
  return Target::None;
}

std::string ExitDialog::storeIdentifier(Target target,
                                        const std::array<std::string, 4>& exitIds) const {
  // Any layout but 1 counts as row 0, so the index stays within 0 to 3.
  const size_t row = exitLayout == 1 ? 2 : 0;
  switch (target) {
    case Target::Rate:
      return kOwnPackage;
    case Target::Ad0:
      return exitIds[row];
    case Target::Ad1:
      return exitIds[row + 1];
    default:
      return {};
  }
}

void ExitDialog::openStoreFor(Target target, const std::array<std::string, 4>& exitIds) const {
  if (target != Target::Rate && target != Target::Ad0 && target != Target::Ad1) return;
  openStorePage(storeIdentifier(target, exitIds));
}

void ExitDialog::listenForBackKey(std::function<void()> onBack) {
  // A second call keeps the first callback; call stopListeningForBackKey before setting another.
  if (backKeyListener_) return;
  backKeyListener_ = engine::KeyboardListener::create();
  backKeyListener_->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key) {
    if (key == engine::KeyCode::Back || key == engine::KeyCode::Backspace) onBack();
  };
  engine::SceneManager::instance().eventDispatcher().addEventListenerWithFixedPriority(
      backKeyListener_.get(), kBackKeyPriority);
}

// The destructor calls this too, because a fixed-priority listener is tied to no node that would
// take it along.
void ExitDialog::stopListeningForBackKey() {
  if (!backKeyListener_) return;
  engine::SceneManager::instance().eventDispatcher().removeEventListener(backKeyListener_.get());
  backKeyListener_.reset();
}
