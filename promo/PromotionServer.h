#pragma once

#include <string>
#include <string_view>

#include "engine/services/HttpClient.h"

// The maker's web server, which serves the promotion texts and images, and the privacy page.
// Both addresses are settings: compiled in (empty unless the build sets them) and replaceable
// before launch, as the desktop runner does. An empty base makes every request fail at once,
// so the game falls back to its defaults.
class PromotionServer {
 public:
  static constexpr const char* kRulesPath =
      "/vexmorrow_extra/universal/start_universal_portrait.txt";
  static constexpr const char* kExitRulesPath = "/vexmorrow_extra/universal/back_exit.xml";
  static constexpr const char* kRequestTag = "Get Response";
  static constexpr int kConnectTimeoutSeconds = 4;

  static const std::string& baseUrl();
  static void setBaseUrl(std::string url);
  static const std::string& privacyPageUrl();
  static void setPrivacyPageUrl(std::string url);

  // The base followed by the path; empty when there is no base.
  static std::string urlFor(std::string_view path);
  // GET of one of the paths above with the tag, time-out and size cap of every promotion
  // request.
  static void requestText(std::string_view path, engine::HttpClient::Completion completion);
};
