#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "support/HeldRequests.h"

namespace engine {

// An HTTP server on 127.0.0.1 at a free port, answering on its own threads while a test
// runs. Routes are set up before it starts listening.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::function<void(httplib::Server&, LocalHttpServer&)>& routes) {
    // One request a connection, so that no connection lingers when the server stops.
    server_.set_keep_alive_max_count(1);
    routes(server_, *this);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LocalHttpServer() {
    release();
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool isListening() const { return port_ > 0; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // For handlers that must hang: blocks until release() or the server's end. Counted among
  // the held requests meanwhile.
  void hold() {
    std::unique_lock lock(mutex_);
    if (isReleased_) return;
    const int releasesSeen = releases_;
    ++holding_;
    ++heldRequests();
    // A count, not the flag: a holdAgain() before this thread wakes must not keep it here.
    released_.wait(lock, [this, releasesSeen] { return releases_ != releasesSeen; });
  }
  // Lets every held request answer, and every later one too until holdAgain(). They stop
  // counting as held at once, before their handlers wake.
  void release() {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
    ++releases_;
    heldRequests() -= holding_;
    holding_ = 0;
    released_.notify_all();
  }
  // Requests from now on hang in hold() again.
  void holdAgain() {
    std::lock_guard lock(mutex_);
    isReleased_ = false;
  }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  int holding_ = 0;
  int releases_ = 0;
};

// A bare local port: a refusing one is bound but not listening, so connecting is refused; a
// silent one accepts connections and never answers. Kept bound for the holder's lifetime so
// that no other server takes it meanwhile.
class BareLocalPort {
 public:
  enum class Mode { Refusing, Silent };

  explicit BareLocalPort(Mode mode) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0) return;
    if (mode == Mode::Silent && ::listen(socket_, 16) != 0) return;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~BareLocalPort() { ::close(socket_); }
  BareLocalPort(const BareLocalPort&) = delete;
  BareLocalPort& operator=(const BareLocalPort&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int socket_;
  int port_ = 0;
};

}  // namespace engine
