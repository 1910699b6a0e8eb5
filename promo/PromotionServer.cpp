/*
 * Keeps the two server addresses as settings that start from build macros, and sends the promotion
 * text requests with their own limits. The base is read when a request is built, so setBaseUrl
 * affects later requests only.
 */
#include "promo/PromotionServer.h"

#include <utility>

#ifndef PROMOTION_BASE_URL
#define PROMOTION_BASE_URL ""
#endif
#ifndef PRIVACY_PAGE_URL
#define PRIVACY_PAGE_URL ""
#endif

namespace {

// The texts are a line or two; anything near this size is not one of them.
constexpr size_t kMaxTextBytes = 64 << 10;

// baseUrl hands out a reference to this string, so a reference kept by a caller shows a later
// setBaseUrl.
std::string& baseUrlSetting() {
  static std::string url = PROMOTION_BASE_URL;
  return url;
}

std::string& privacyPageSetting() {
  static std::string url = PRIVACY_PAGE_URL;
  return url;
}

}  // namespace

const std::string& PromotionServer::baseUrl() {
  return baseUrlSetting();
}

void PromotionServer::setBaseUrl(std::string url) {
  baseUrlSetting() = std::move(url);
}

const std::string& PromotionServer::privacyPageUrl() {
  return privacyPageSetting();
}

void PromotionServer::setPrivacyPageUrl(std::string url) {
  privacyPageSetting() = std::move(url);
}

std::string PromotionServer::urlFor(std::string_view path) {
  std::string_view base = baseUrl();
  if (base.empty()) return {};
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  // The path must bring its own slash: "base//" and "/a.txt" give "base/a.txt".
  return std::string(base) + std::string(path);
}

void PromotionServer::requestText(std::string_view path,
                                  engine::HttpClient::Completion completion) {
  engine::HttpRequest request;
  request.tag = kRequestTag;
  request.url = urlFor(path);
  request.connectTimeoutSeconds = kConnectTimeoutSeconds;
  engine::HttpClient& client = engine::HttpClient::instance();
  // Starts from the client's own limits so that only the body cap differs, here 65,536 bytes.
  request.limits = client.limits();
  request.limits->maxBodyBytes = kMaxTextBytes;
  client.send(std::move(request), std::move(completion));
}
