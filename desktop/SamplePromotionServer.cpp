/*
 * Serves a folder of promotion files over HTTP from a thread of its own. The constructor registers
 * the handlers, then binds a free port, then starts the thread; the destructor stops the server
 * and joins. The handlers read the folder and the port through this, so the object must outlive
 * the thread.
 */
#include "desktop/SamplePromotionServer.h"

#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "promo/PromotionServer.h"

namespace runner {

namespace {

// Stands for the serving address in the sample texts; the port is only known once bound.
constexpr std::string_view kServerMark = "{server}";
constexpr const char* kFilesMount = "/sample";

bool readFile(const std::string& path, std::string& contents) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return false;
  std::stringstream buffer;
  buffer << stream.rdbuf();
  contents = buffer.str();
  return true;
}

// The search goes on after the inserted base, so inserted text is never scanned again.
std::string withServer(std::string text, const std::string& base) {
  for (size_t at = text.find(kServerMark); at != std::string::npos;
       at = text.find(kServerMark, at + base.size()))
    text.replace(at, kServerMark.size(), base);
  return text;
}

}  // namespace

std::string samplePromotionFolder() {
  const char* chosen = std::getenv("GAME_SAMPLE_PROMOTION_DIR");
  // A variable that is set but empty counts as not set.
  return chosen && *chosen ? chosen : SAMPLE_PROMOTION_DIR;
}

SamplePromotionServer::SamplePromotionServer(std::string folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
  if (!server_->set_mount_point(kFilesMount, folder_)) {
    engine::logMessage(engine::LogPriority::Warn, "runner",
                       "no sample promotion in %s; the promotion gets no answers", folder_.c_str());
  }
  auto serveText = [this](const char* fileName) {
    return [this, fileName](const httplib::Request&, httplib::Response& response) {
      std::string text;
      if (!readFile(folder_ + "/" + fileName, text)) {
        response.status = 404;
        return;
      }
      // The address is built per request: when the handlers are registered, port_ is still -1.
      response.set_content(withServer(std::move(text), baseUrl()), "text/plain");
    };
  };
  server_->Get(PromotionServer::kRulesPath, serveText("start_universal_portrait.txt"));
  server_->Get(PromotionServer::kExitRulesPath, serveText("back_exit.xml"));
  // One request a connection, so that no connection outlives the run.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  // Without a port no thread starts, and isListening stays false.
  if (port_ <= 0) {
    engine::logMessage(engine::LogPriority::Warn, "runner",
                       "cannot open a local port for the sample promotion");
    return;
  }
  // The port already listens, so requests made before the thread accepts wait in its queue.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

SamplePromotionServer::~SamplePromotionServer() {
  // No thread runs when binding failed. Otherwise stop makes listen_after_bind return, so the join
  // can finish before the members are destroyed.
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string SamplePromotionServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::string SamplePromotionServer::privacyPageUrl() const {
  return baseUrl() + kFilesMount + "/privacy.html";
}

}  // namespace runner
