/*
 * Writes the body to a uniquely named temporary file as it arrives and renames it over the
 * destination once the transfer has ended well. store() opens the file on the first bytes;
 * settle() then either commits it or discards it. An open file has both file_ and temporary_ set,
 * a closed but uncommitted one only temporary_, and after a commit or discard both are empty, so
 * the destructor can discard again without harm.
 */
#include "engine/services/CurlFileTransfer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
// Progress is reported each time this many more bytes have arrived, and at the end.
constexpr int64_t kProgressStep = 64 * 1024;
}  // namespace

CurlFileTransfer::CurlFileTransfer(const std::string& url, std::filesystem::path destination,
                                   int connectTimeoutSeconds, const HttpLimits& limits,
                                   Completion completion, Progress progress)
    : CurlTransfer(url, connectTimeoutSeconds, limits, std::move(completion)),
      destination_(std::move(destination)),
      progress_(std::move(progress)) {}

CurlFileTransfer::~CurlFileTransfer() {
  discard();
}

std::string CurlFileTransfer::openTemporary() {
  std::error_code error;
  std::filesystem::create_directories(destination_.parent_path(), error);
  // Being in the destination's own directory keeps the later rename within one file system.
  // mkstemp() replaces the X characters in place, so pattern then holds the real name.
  std::string pattern = destination_.string() + ".part-XXXXXX";
  const int descriptor = mkstemp(pattern.data());
  if (descriptor >= 0) file_ = fdopen(descriptor, "wb");
  if (!file_) {
    // Built before the clean-up below, whose calls may overwrite errno.
    const std::string problem =
        "cannot create a file beside " + destination_.string() + ": " + std::strerror(errno);
    if (descriptor >= 0) {
      close(descriptor);
      std::filesystem::remove(pattern, error);
    }
    return problem;
  }
  temporary_ = pattern;
  return {};
}

bool CurlFileTransfer::store(const char* data, size_t size) {
  if (!file_) {
    if (std::string problem = openTemporary(); !problem.empty()) {
      setFailure(std::move(problem));
      return false;
    }
  }
  if (std::fwrite(data, 1, size, file_) != size) {
    setFailure("cannot write " + temporary_.string() + ": " + std::strerror(errno));
    return false;
  }
  received_ += static_cast<int64_t>(size);
  curl_off_t total = -1;
  curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // With pieces of 16 KiB, every fourth one is reported.
  if (progress_ && (received_ - reported_ >= kProgressStep || received_ == total)) {
    reported_ = received_;
    progress_(received_, static_cast<int64_t>(total));
  }
  return true;
}

void CurlFileTransfer::settle(TransferOutcome& outcome) {
  // So far success only means that a whole response arrived: a 404 gets here with its error page
  // in the temporary file.
  if (outcome.succeeded && (outcome.status < 200 || outcome.status > 299)) {
    outcome.succeeded = false;
    outcome.error = "HTTP status " + std::to_string(outcome.status);
  }
  if (outcome.succeeded && !commit(outcome)) outcome.succeeded = false;
  if (!outcome.succeeded) {
    discard();
    return;
  }
  // Without an announced size the last bytes may still be unreported, so the received count serves
  // as the total.
  if (progress_ && reported_ != received_) progress_(received_, received_);
}

bool CurlFileTransfer::commit(TransferOutcome& outcome) {
  // An empty body never reaches store(), so its file is made here and the destination ends up
  // empty.
  if (!file_) outcome.error = openTemporary();
  if (!file_) return false;
  // Closing writes out what is still buffered, so a full disk may show only now. The stream is
  // gone even on failure, hence the reset before the check.
  const bool flushed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed) {
    outcome.error = "cannot write " + temporary_.string() + ": " + std::strerror(errno);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary_, destination_, error);
  if (error) {
    outcome.error = "cannot rename into " + destination_.string() + ": " + error.message();
    return false;
  }
  temporary_.clear();
  return true;
}

void CurlFileTransfer::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (temporary_.empty()) return;
  std::error_code error;
  std::filesystem::remove(temporary_, error);
  temporary_.clear();
}

}  // namespace engine
