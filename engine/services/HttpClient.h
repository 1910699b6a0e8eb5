#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/HttpLimits.h"

namespace engine {

class CurlWorker;

struct HttpRequest {
  // The caller's label, handed back in the response.
  std::string tag;
  std::string url;
  int connectTimeoutSeconds = 4;
  // Bounds of this request alone; without them the client's apply.
  std::optional<HttpLimits> limits;
};

struct HttpResponse {
  std::string tag;
  std::string url;
  // A whole response arrived, whatever its status; false for a refused or stalled
  // connection, a body over the limit, a forbidden redirect...
  bool succeeded = false;
  // 0 when no response arrived.
  long statusCode = 0;
  // The raw bytes of the body; empty on failure.
  std::string body;
  // Why it failed; empty when it succeeded.
  std::string error;

  // The answer the caller asked for: a whole response with status 200.
  bool ok() const { return succeeded && statusCode == 200; }
};

// Asynchronous GET requests, run on the process's transfer worker. Completions arrive on the
// game-loop thread at the start of a frame, never inside send. Every call is made on the
// game-loop thread. Trace: "http" with phase "start", tag and url when a request is sent,
// and with phase "finish", tag, url, status and ok (= succeeded) when its completion is
// delivered; a dropped request has no finish.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  // The game's client, living until the process ends.
  static HttpClient& instance();

  HttpClient();
  // Drops every request still running, as shutdown does.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void send(HttpRequest request, Completion completion);
  // Drops every request sent so far: their completions never run, also those already
  // queued for the next frame. Requests sent afterwards run as usual.
  void shutdown();

  // Applies to requests sent afterwards that carry no limits of their own. The body limit
  // defaults to 1 MiB.
  void setLimits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& limits() const { return limits_; }

 private:
  struct Pending;
  struct State;

  std::shared_ptr<CurlWorker> worker_;
  uint64_t owner_;
  std::shared_ptr<State> state_;
  HttpLimits limits_;
};

}  // namespace engine
