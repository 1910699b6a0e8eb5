#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/mainAd.h"
#include "common/StoredKeys.h"
#include "engine/base/Initialized.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "promo/PromotionServer.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/QueuedAnswers.h"

// The house-ad panel on a stand-in main menu, with a local maker's server whose answers have
// a chosen status, and what the promotion fetch would have stored and downloaded before.
class MainAdHarness : public GameHarness {
 protected:
  static constexpr const char* kIds = "com.maker.zero,com.maker.one,com.maker.two,com.maker.three";
  static constexpr const char* kPrivacyPage = "https://maker.example/privacy";

  static std::string rulesWith(const std::string& flagA, const std::string& flagB) {
    return "banner=" + flagA + "|promo=" + flagB + "|useCase=3|load=4|show=2|apps=" + kIds +
           "|sheet=http://maker.example/sheet.png|ad=com.maker.house|adImage=http://maker.example/"
           "ad.png";
  }

  // The main menu as far as the panel sees it: a layer with a menu, which also records whether
  // a touch reached it past the panel.
  class HostLayer : public engine::Layer {
   public:
    HostLayer() = default;
    bool init() override {
      if (!engine::Layer::init()) return false;
      menu = engine::Menu::create();
      addChild(menu);
      setTouchEnabled(true);
      return true;
    }
    bool onTouchBegan(engine::Touch&) override {
      ++touchesSeen;
      return false;
    }
    engine::Menu* menu = nullptr;
    int touchesSeen = 0;
  };

  // Pictures with a distinct colour in each corner, standing in for the downloaded files.
  static void writeImage(const std::string& path, int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        uint8_t* pixel = &image.rgba[static_cast<size_t>((y * width + x) * 4)];
        pixel[0] = x < width / 2 ? 250 : 10;
        pixel[1] = y < height / 2 ? 250 : 10;
        pixel[2] = 120;
        pixel[3] = 255;
      }
    }
    ASSERT_TRUE(engine::encodePngFile(image, path));
  }

  enum Download : unsigned { kNone = 0, kAd = 1, kThumb = 2, kExit = 4 };

  void SetUp() override {
    GameHarness::SetUp();
    server = std::make_unique<engine::LocalHttpServer>(
        [this](httplib::Server& routes, engine::LocalHttpServer& self) {
          auto answer = [this, &self](const httplib::Request&, httplib::Response& response) {
            self.hold();
            response.status = status.load();
            response.set_content("the panel never reads this", "text/plain");
          };
          routes.Get(PromotionServer::kRulesPath, answer);
          routes.Get(PromotionServer::kExitRulesPath, answer);
        });
    ASSERT_TRUE(server->isListening());
    server->release();
    PromotionServer::setBaseUrl(server->url(""));
    PromotionServer::setPrivacyPageUrl(kPrivacyPage);
  }
  void TearDown() override {
    PromotionServer::setBaseUrl("");
    PromotionServer::setPrivacyPageUrl("");
    GameHarness::TearDown();
    server.reset();
  }

  // What the promotion fetch left behind before the main menu opens.
  void fetched(const std::string& rules, unsigned downloads) {
    StoredKeys::kRulesMetaResponce.write(rules);
    StoredKeys::kRulesExitMetaResponce.write(
        "<ids>com.maker.zero,com.maker.one,com.maker.two,com.maker.three</ids><img>http://"
        "maker.example/exit.png</img>");
    struct File {
      Download download;
      const char* name;
      int width;
      int height;
      const BoolKey& flag;
      const TextKey& path;
    };
    for (const File& file :
         {File{kAd, "adImage.png", 520, 720, StoredKeys::kDownloadAdImageComplete,
               StoredKeys::kAdImagePath},
          File{kThumb, "newImage.png", 240, 240, StoredKeys::kDownloadThumbImageComplete,
               StoredKeys::kNewImagePath},
          File{kExit, "exitImage.png", 400, 400, StoredKeys::kDownloadExitImageComplete,
               StoredKeys::kExitImagePath}}) {
      const bool present = (downloads & file.download) != 0;
      file.flag.write(present);
      if (!present) continue;
      writeImage(folder.path() + file.name, file.width, file.height);
      file.path.write(folder.path() + file.name);
    }
  }

  // The main menu with the panel at z 30, on screen from the next frame.
  mainAd* show() {
    engine::Scene* scene = engine::Scene::create();
    host = engine::autoreleasedIfInitialized(new HostLayer());
    host->setScaleY(0.9f);
    scene->addChild(host);
    mainAd* panel = mainAd::createmainAd(host->menu, host);
    if (panel) host->addChild(panel, 30);
    showScene(scene);
    return panel;
  }
  // Returns once every request of the panel is answered: on screen from the first frame, it
  // gets the answers at the start of the second, as from a server slower than a frame.
  mainAd* open() {
    server->holdAgain();
    mainAd* panel = show();
    if (!panel) return nullptr;
    stepFrames(1);
    server->release();
    if (startedRequests() == finishedRequests()) return panel;
    stepFrames(1);
    return panel;
  }

  int requestsWithPhase(const std::string& phase) const {
    int count = 0;
    for (const auto& event : trace.ofKind("http")) {
      if (std::get<std::string>(event.field("phase")) == phase) ++count;
    }
    return count;
  }
  int startedRequests() const { return requestsWithPhase("start"); }
  int finishedRequests() const { return requestsWithPhase("finish"); }

  int sent(const std::string& name) const { return platform.count(name); }

  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  void tapOn(const engine::Node* node) {
    const engine::Vec2 point = centreOf(node);
    tap(point.x, point.y);
  }
  // Opaque, visible and with its centre inside the 640 x 960 design space.
  static bool onScreen(const engine::Node* node) {
    const engine::Vec2 centre = centreOf(node);
    return node->isVisible() && node->opacity() >= mainAd::kOpaque &&
           engine::Rect(0, 0, 640, 960).containsPoint(centre);
  }
  static engine::Node* notice(const mainAd* panel) { return panel->policyOk->parent(); }
  std::string lastUrl() const { return urls.urls.empty() ? std::string() : urls.urls.back(); }

  std::atomic<int> status{200};
  std::unique_ptr<engine::LocalHttpServer> server;
  HostLayer* host = nullptr;
};
