/*
 * Plays the platform around the game. receiveMessage() takes the method name from an outgoing JSON
 * message and either acts at once or queues an answer through answerLater(). beforeFrame() passes
 * queued answers to handleNativeCall() once the scene manager's clock reaches their time, so no
 * answer arrives inside the call that asked for it. Both update the shown flags, and
 * updateOverlay() must follow each change, since it alone carries the flags over to the drawn
 * nodes.
 */
#include "desktop/DesktopPlatformSide.h"

#include <jansson.h>

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "engine/services/ServiceTrace.h"
#include "promo/NativeCallHandler.h"

namespace runner {

namespace {

// Text that is not JSON gives a null document, which the jansson calls accept, so the result is
// then empty and matches no message. The name belongs to the document and is copied before
// json_decref() frees it.
std::string messageName(const std::string& message) {
  json_t* document = json_loads(message.c_str(), 0, nullptr);
  json_t* name = json_object_get(document, "calling_method_name");
  std::string text = json_is_string(name) ? json_string_value(name) : "";
  json_decref(document);
  return text;
}

// Both texts go in unescaped, so they must hold no quotes or backslashes. With "returnFromBanner"
// and "100" the result is
// {"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"100"}}.
std::string envelope(const std::string& name, const std::string& bundleId = {}) {
  std::string text = R"({"calling_method_name":")" + name + '"';
  if (!bundleId.empty()) text += R"(,"calling_method_params":{"bundleid":")" + bundleId + "\"}";
  return text + "}";
}

// A flat colour the size of the design space's points it covers, from one white pixel.
engine::Sprite* colourBlock(engine::Color3B colour) {
  engine::Image white;
  white.width = 1;
  white.height = 1;
  white.rgba = {255, 255, 255, 255};
  engine::Sprite* block =
      engine::Sprite::createWithTexture(engine::Texture::createWithImage(white));
  // With the anchor in the lower left corner, the position is that corner and the scale is the
  // size in points, as updateOverlay() uses them.
  block->setAnchorPoint({0, 0});
  block->setColor(colour);
  block->setVisible(false);
  return block;
}

void traceAd(const char* what, bool shown) {
  engine::traceEvent(
      "ad", {{"what", std::string(what)}, {"state", std::string(shown ? "shown" : "hidden")}});
}

}  // namespace

DesktopPlatformSide::DesktopPlatformSide(Answers answers) : answers_(answers) {
  setPlatformSide(this);
  overlay_ = engine::Node::create();
  bannerStrip_ = colourBlock({40, 90, 200});
  interstitialCard_ = colourBlock({30, 30, 40});
  // The parent keeps the blocks alive; the two sprite members are plain pointers, so the blocks
  // must stay children of overlay_.
  overlay_->addChild(bannerStrip_);
  overlay_->addChild(interstitialCard_);
  engine::SceneManager::instance().setOverlay(overlay_.get());
}

DesktopPlatformSide::~DesktopPlatformSide() {
  // The scene manager was given a plain pointer, so it must let go before overlay_ is released.
  engine::SceneManager::instance().setOverlay(nullptr);
  setPlatformSide(nullptr);
}

void DesktopPlatformSide::updateOverlay() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  const engine::Size design = manager.designSize();
  const engine::View* view = manager.view();
  const float pixelsPerPoint = view && view->scaleY() > 0 ? view->scaleY() : 1.0f;
  // The banner height is in screen pixels and the overlay in design points: 100 pixels at a scale
  // of 0.5 make a band of 200 points, which starts at y = 760 in a design 960 high.
  const float band = static_cast<float>(answers_.bannerHeight) / pixelsPerPoint;
  bannerStrip_->setPosition({0, design.height - band});
  bannerStrip_->setScale(design.width, band);
  bannerStrip_->setVisible(bannerShown_ && !interstitialShown_);
  interstitialCard_->setPosition({0, 0});
  interstitialCard_->setScale(design.width, design.height);
  interstitialCard_->setVisible(interstitialShown_);
}

void DesktopPlatformSide::receiveMessage(const std::string& message) {
  engine::traceEvent("message", {{"text", message}});
  const std::string name = messageName(message);
  if (name == "loadAdMobBanner") {
    answerLater(kAnswerDelay, envelope("returnFromBanner", std::to_string(answers_.bannerHeight)));
  } else if (name == "showAd" || name == "hideAd") {
    bannerShown_ = name == "showAd";
    traceAd("banner", bannerShown_);
    updateOverlay();
  } else if (name == "requestAdMobInterstitial") {
    answerLater(kAnswerDelay, envelope("returnFromAD"));
  } else if (name == "loadAdMobInterstitial") {
    interstitialShown_ = true;
    traceAd("interstitial", true);
    updateOverlay();
    // With interstitialCloses off nothing is queued, and the card stays up for the rest of the
    // run.
    if (answers_.interstitialCloses)
      answerLater(answers_.interstitialCloseSeconds, envelope("onCloseReturn"), true);
  } else if (name == "savePhoto") {
    savePhoto();
  }
}

void DesktopPlatformSide::answerLater(double delay, const std::string& text,
                                      bool closesInterstitial) {
  pending_.push_back({engine::SceneManager::instance().time() + delay, text, closesInterstitial});
}

void DesktopPlatformSide::beforeFrame() {
  // Frame times are sums of 1/30 that are not exact in binary.
  constexpr double kMargin = 1e-6;
  const double now = engine::SceneManager::instance().time();
  // Due answers leave pending_ before any is delivered, because a delivery can come back through
  // receiveMessage() and grow pending_, which would invalidate the iterators of this loop.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now + kMargin) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // An answer may send messages that queue answers of their own; those wait for a frame.
  for (const Pending& answer : due) {
    // The card goes down first, so the game already finds the interstitial hidden when it hears of
    // the close.
    if (answer.closesInterstitial) {
      interstitialShown_ = false;
      traceAd("interstitial", false);
      updateOverlay();
    }
    engine::traceEvent("answer", {{"text", answer.envelope}});
    handleNativeCall(answer.envelope);
  }
}

void DesktopPlatformSide::savePhoto() {
  const std::string folder = engine::FileSystem::instance().writableFolder();
  const std::filesystem::path photo = folder + "GalleryImageName.png";
  const std::filesystem::path pictures = std::filesystem::path(folder) / "Pictures";
  std::error_code error;
  std::filesystem::create_directories(pictures, error);
  std::filesystem::path saved;
  // The empty path forces a first pass, then the number grows until the name is free: with -1 and
  // -2 present the photo becomes -3, and no earlier photo is overwritten.
  for (int number = 1; saved.empty() || std::filesystem::exists(saved, error); ++number)
    saved = pictures / ("GalleryImageName-" + std::to_string(number) + ".png");
  if (!std::filesystem::copy_file(photo, saved, error)) {
    engine::logMessage(engine::LogPriority::Warn, "platform", "cannot save the photo %s: %s",
                       photo.c_str(), error.message().c_str());
    return;
  }
  engine::logMessage(engine::LogPriority::Info, "platform", "photo saved to %s", saved.c_str());
}

}  // namespace runner
