/*
 * Sets up a libcurl easy handle, counts the body against its limit as it arrives, and turns curl's
 * result into one outcome for the completion. receive() passes accepted pieces to the virtual
 * store(), and finish() lets the virtual settle() change the outcome before handing it on, so a
 * derived class can put the body elsewhere while the limit stays here.
 */
#include "engine/services/CurlTransfer.h"

#include "engine/services/RedirectProtocols.h"

namespace engine {

namespace {
constexpr long kMaxRedirects = 5;
// Only the web: no local files or other schemes, for the request and its redirects.
constexpr const char* kAllowedProtocols = "http,https";
}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, int connectTimeoutSeconds,
                           const HttpLimits& limits, Completion completion)
    : handle_(curl_easy_init()),
      maxBodyBytes_(limits.maxBodyBytes),
      completion_(std::move(completion)) {
  if (!handle_) return;
  setOption(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  setOption(CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(url));
  setOption(CURLOPT_URL, url.c_str());
  // Keeps curl from using signals for timeouts, as they would affect the whole process and not
  // just the worker thread.
  setOption(CURLOPT_NOSIGNAL, 1L);
  setOption(CURLOPT_FOLLOWLOCATION, 1L);
  setOption(CURLOPT_MAXREDIRS, kMaxRedirects);
  setOption(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds));
  setOption(CURLOPT_TIMEOUT_MS, limits.totalMilliseconds);
  // Together with the next option: less than 1 byte per second for stallSeconds ends the transfer.
  setOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
  setOption(CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
  // Refuses an announced size early; the write callback catches the rest.
  setOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  // From here on curl holds pointers into this object, so it must stay at one address while the
  // handle is in use.
  setOption(CURLOPT_ERRORBUFFER, errorBuffer_);
  setOption(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
  setOption(CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer() {
  if (handle_) curl_easy_cleanup(handle_);
}

template <class Value>
void CurlTransfer::setOption(CURLoption option, Value value) {
  const CURLcode result = curl_easy_setopt(handle_, option, value);
  // Keeps the first error, so that a later option that succeeds cannot hide it.
  if (setupResult_ == CURLE_OK) setupResult_ = result;
}

size_t CurlTransfer::receive(char* data, size_t size, size_t count, void* transfer) {
  auto* self = static_cast<CurlTransfer*>(transfer);
  const size_t bytes = size * count;
  // received_ never exceeds the limit, so the subtraction cannot wrap, while adding bytes to
  // received_ could. With a limit of 1000 and 900 received, 100 bytes pass and 101 fail.
  if (bytes > self->maxBodyBytes_ - self->received_) {
    self->failAsTooLarge();
    // A count other than the one offered makes curl stop with a write error.
    return 0;
  }
  self->received_ += bytes;
  return self->store(data, bytes) ? bytes : 0;
}

void CurlTransfer::failAsTooLarge() {
  setFailure("body larger than " + std::to_string(maxBodyBytes_) + " bytes");
}

bool CurlTransfer::store(const char* data, size_t size) {
  body_.append(data, size);
  return true;
}

void CurlTransfer::settle(TransferOutcome&) {}

void CurlTransfer::finish(CURLcode result) {
  TransferOutcome outcome;
  if (handle_) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &outcome.status);
  // Curl refused the size itself, so receive() may not have set a reason; both ways give the same
  // message.
  if (result == CURLE_FILESIZE_EXCEEDED) failAsTooLarge();
  if (result == CURLE_OK) {
    outcome.succeeded = true;
    outcome.body = std::move(body_);
  } else if (!failure_.empty()) {
    // The reason given by setFailure() comes first, since curl would only report a failed write.
    outcome.error = failure_;
  } else if (errorBuffer_[0] != '\0') {
    outcome.error = errorBuffer_;
  } else {
    outcome.error = curl_easy_strerror(result);
  }
  settle(outcome);
  if (completion_) completion_(std::move(outcome));
}

}  // namespace engine
