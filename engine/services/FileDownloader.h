#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/HttpLimits.h"

namespace engine {

class CurlWorker;

struct DownloadUnit {
  std::string sourceUrl;
  // Inside the writable folder: a relative path is taken under it, anything resolving
  // elsewhere (a "../" escape, another absolute path, a symbolic link out) is refused.
  std::string storagePath;
  // The caller's label, handed back in progress reports.
  std::string customId;
};

struct DownloadError {
  std::string batchId;
  DownloadUnit unit;
  // 0 when no response arrived.
  long statusCode = 0;
  std::string message;
};

// Downloads batches of files on the process's transfer worker. Each file lands under its
// name only once it arrived whole with a 2xx status. Reports arrive on the game-loop thread
// at the start of a frame, never inside downloadBatch: an error report for each unit that
// fails, then, if none failed, one success report for the batch. Every call is made on the
// game-loop thread. Trace: "download" with phase "start" (batch, units), "file" for each
// unit (batch, url, path, status, ok) and "done" for each batch (batch, ok).
class FileDownloader {
 public:
  using SuccessCallback =
      std::function<void(const std::string& batchId, const std::vector<DownloadUnit>& units)>;
  using ErrorCallback = std::function<void(const DownloadError& error)>;
  // Bytes so far and the announced size (-1 when unknown).
  using ProgressCallback = std::function<void(const std::string& batchId, const DownloadUnit& unit,
                                              int64_t received, int64_t total)>;

  FileDownloader();
  // Drops every batch still running: no more reports, no files left behind.
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  void setSuccessCallback(SuccessCallback callback);
  void setErrorCallback(ErrorCallback callback);
  void setProgressCallback(ProgressCallback callback);
  // Applies to batches started afterwards. Defaults: 4 MiB and two minutes a file.
  void setLimits(const HttpLimits& limits) { limits_ = limits; }

  // The units of one batch download side by side; an empty batch succeeds at once.
  void downloadBatch(std::vector<DownloadUnit> units, const std::string& batchId,
                     int connectTimeoutSeconds);

 private:
  struct Batch;
  struct State;

  void startUnit(uint64_t serial, size_t index, const DownloadUnit& unit,
                 int connectTimeoutSeconds);

  std::shared_ptr<CurlWorker> worker_;
  uint64_t owner_;
  std::shared_ptr<State> state_;
  HttpLimits limits_;
};

}  // namespace engine
