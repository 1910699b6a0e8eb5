#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/services/CurlTransfer.h"

namespace engine {

// A transfer into a file: the body goes to a temporary file beside the destination, which is
// renamed into place only when the whole body arrived with a 2xx status, so an unfinished
// download never leaves a file that looks whole. Dropped unfinished, it removes its file.
class CurlFileTransfer : public CurlTransfer {
 public:
  // Worker thread: bytes written so far and the announced size (-1 when unknown); the last
  // report of a completed file has both equal.
  using Progress = std::function<void(int64_t received, int64_t total)>;

  CurlFileTransfer(const std::string& url, std::filesystem::path destination,
                   int connectTimeoutSeconds, const HttpLimits& limits, Completion completion,
                   Progress progress);
  ~CurlFileTransfer() override;

 protected:
  bool store(const char* data, size_t size) override;
  void settle(TransferOutcome& outcome) override;

 private:
  // Empty on success, otherwise why it failed.
  std::string openTemporary();
  bool commit(TransferOutcome& outcome);
  void discard();

  std::filesystem::path destination_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  Progress progress_;
  int64_t received_ = 0;
  int64_t reported_ = 0;
};

}  // namespace engine
