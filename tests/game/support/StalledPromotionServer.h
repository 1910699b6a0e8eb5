#pragma once

#include <string>

#include "engine/services/HttpClient.h"
#include "promo/PromotionServer.h"
#include "support/LocalHttpServer.h"

// The maker's server for as long as it lives: it takes the promotion requests and answers
// none of them until released.
class StalledPromotionServer {
 public:
  StalledPromotionServer()
      : server_([](httplib::Server& routes, engine::LocalHttpServer& self) {
          routes.Get(".*", [&self](const httplib::Request&, httplib::Response& response) {
            self.hold();
            response.status = 503;
          });
        }),
        previousBase_(PromotionServer::baseUrl()) {
    PromotionServer::setBaseUrl(server_.url(""));
  }
  // Nothing sent to it may answer into a later test.
  ~StalledPromotionServer() {
    engine::HttpClient::instance().shutdown();
    PromotionServer::setBaseUrl(previousBase_);
  }
  StalledPromotionServer(const StalledPromotionServer&) = delete;
  StalledPromotionServer& operator=(const StalledPromotionServer&) = delete;

  bool isListening() const { return server_.isListening(); }
  // Every request held so far, and any later one, gets its answer.
  void release() { server_.release(); }
  std::string url(const std::string& path) const { return server_.url(path); }

 private:
  engine::LocalHttpServer server_;
  std::string previousBase_;
};
