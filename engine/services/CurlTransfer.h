#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>

#include "engine/services/HttpLimits.h"

namespace engine {

// How a transfer ended, as the worker thread saw it.
struct TransferOutcome {
  // A whole response arrived, whatever its status.
  bool succeeded = false;
  long status = 0;
  std::string body;
  // Why it failed; empty when it succeeded.
  std::string error;
};

// One GET on its own easy handle: http and https only, at most five redirects (none from https
// to http), the limits enforced while bytes arrive. Created on any thread, then driven by the
// CurlWorker alone.
class CurlTransfer {
 public:
  // Runs on the worker thread.
  using Completion = std::function<void(TransferOutcome&&)>;

  CurlTransfer(const std::string& url, int connectTimeoutSeconds, const HttpLimits& limits,
               Completion completion);
  virtual ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* handle() const { return handle_; }
  // Not CURLE_OK when the handle could not be made or refused an option; the worker then
  // finishes the transfer at once with this result.
  CURLcode setupResult() const { return handle_ ? setupResult_ : CURLE_FAILED_INIT; }

  // Worker thread: the transfer ended with this result; hands the outcome on.
  void finish(CURLcode result);

 protected:
  // Worker thread: the next piece of the body, already counted against the limit. False
  // stops the transfer (give the reason with setFailure).
  virtual bool store(const char* data, size_t size);
  // Worker thread: the last word on the outcome before it is handed on.
  virtual void settle(TransferOutcome& outcome);
  void setFailure(std::string reason) { failure_ = std::move(reason); }

 private:
  static size_t receive(char* data, size_t size, size_t count, void* transfer);
  template <class Value>
  void setOption(CURLoption option, Value value);
  void failAsTooLarge();

  CURL* handle_;
  CURLcode setupResult_ = CURLE_OK;
  size_t maxBodyBytes_;
  size_t received_ = 0;
  std::string body_;
  std::string failure_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  Completion completion_;
};

}  // namespace engine
