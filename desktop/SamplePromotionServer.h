#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace runner {

// The maker's server stood in for on the desktop: serves the bundled sample promotion (both
// texts, the images they name and a privacy page) on 127.0.0.1 at a free port while it lives,
// so the whole promotion works with no outside server.
class SamplePromotionServer {
 public:
  // The folder holds the files the asset kit wrote into samples/promotion/.
  explicit SamplePromotionServer(std::string folder);
  ~SamplePromotionServer();
  SamplePromotionServer(const SamplePromotionServer&) = delete;
  SamplePromotionServer& operator=(const SamplePromotionServer&) = delete;

  bool isListening() const { return port_ > 0; }
  // "http://127.0.0.1:PORT", the base the promotion paths are appended to.
  std::string baseUrl() const;
  std::string privacyPageUrl() const;

 private:
  std::string folder_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
};

// Where the sample promotion is: $GAME_SAMPLE_PROMOTION_DIR, else samples/promotion/ of the
// source tree.
std::string samplePromotionFolder();

}  // namespace runner
