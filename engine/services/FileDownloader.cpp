/*
 * Checks where each file of a batch may land, starts one transfer for it on the worker, and
 * gathers the outcomes until the batch can be reported. Control goes from downloadBatch through
 * startUnit to the worker; answers come back through GameThreadQueue to unitFinished or
 * unitProgressed, and unitFinished hands over to closeIfFinished. The queued steps hold the State
 * weakly, so they do nothing once the downloader is gone. A refused destination takes the same way
 * back as a failed transfer, so both are counted alike.
 */
#include "engine/services/FileDownloader.h"

#include <filesystem>
#include <unordered_map>

#include "engine/assets/FileSystem.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/services/CurlFileTransfer.h"
#include "engine/services/CurlWorker.h"
#include "engine/services/ServiceTrace.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
// Room for the largest file on a slow mobile connection.
constexpr long kTotalMilliseconds = 120000;

// "/data/files/" has an empty file name and becomes "/data/files"; a bare root "/" has no relative
// part and stays. A trailing separator would give the folder an empty last element in the
// comparison of isInside.
fs::path withoutTrailingSeparator(fs::path path) {
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path;
}

// Strictly below the folder: the folder itself does not count.
bool isInside(const fs::path& folder, const fs::path& path) {
  // With folder /data/files, the path /data/files/a/b gives "a/b" and passes, while /data/other
  // gives "../other" and fails. The result is empty when no relative path exists, for instance
  // between an absolute and a relative path.
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

// The destination with links resolved, or empty when it would land outside the folder,
// judged both on the names as written and on the folders they really are.
fs::path resolveInside(const std::string& destination, const std::string& folder) {
  std::error_code error;
  const fs::path base = withoutTrailingSeparator(fs::absolute(folder, error).lexically_normal());
  if (error) return {};
  fs::path lexical(destination);
  if (lexical.is_relative()) lexical = base / lexical;
  // Normalising folds the ".." elements before the check: "maps/../../x" under /data/files becomes
  // /data/x and is refused. A path such as "maps/" still ends in a separator, so it names no file
  // and is refused too.
  lexical = lexical.lexically_normal();
  if (!lexical.has_filename() || !isInside(base, lexical)) return {};
  // The folder is resolved as well: if it is itself reached through a link, comparing a resolved
  // path with the unresolved folder would refuse every file.
  const fs::path realBase = withoutTrailingSeparator(fs::weakly_canonical(base, error));
  if (error) return {};
  // The weak form resolves the part of the path that exists and keeps the rest, so a file not
  // downloaded yet is no error.
  fs::path real = fs::weakly_canonical(lexical, error);
  if (error || !isInside(realBase, real)) return {};
  return real;
}

}  // namespace

struct FileDownloader::Batch {
  std::string id;
  std::vector<DownloadUnit> units;
  // Units without an outcome yet; the batch may close only at 0.
  std::size_t remaining = 0;
  bool failed = false;
};

// Game-loop thread only.
struct FileDownloader::State {
  SuccessCallback onSuccess;
  ErrorCallback onError;
  ProgressCallback onProgress;
  // Keyed by our own serial, since callers may use the same batch id twice.
  std::unordered_map<uint64_t, Batch> batches;
  uint64_t nextSerial = 1;

  void unitFinished(uint64_t serial, std::size_t index, const TransferOutcome& outcome);
  void unitProgressed(uint64_t serial, std::size_t index, int64_t received, int64_t total);
  // Reports the batch once its last unit has finished.
  void closeIfFinished(uint64_t serial);
};

void FileDownloader::State::unitFinished(uint64_t serial, std::size_t index,
                                         const TransferOutcome& outcome) {
  auto entry = batches.find(serial);
  if (entry == batches.end()) return;
  // Bookkeeping comes before the error callback. In a batch of three with one failure, remaining
  // goes 3, 2, 1, 0, one error is reported, and failed stays set even if later units succeed.
  Batch& batch = entry->second;
  const DownloadUnit unit = batch.units.at(index);
  const std::string batchId = batch.id;
  traceEvent("download", {{"phase", std::string("file")},
                          {"batch", batchId},
                          {"url", unit.sourceUrl},
                          {"path", unit.storagePath},
                          {"status", static_cast<int64_t>(outcome.status)},
                          {"ok", outcome.succeeded}});
  batch.failed = batch.failed || !outcome.succeeded;
  --batch.remaining;
  if (!outcome.succeeded) {
    logMessage(LogPriority::Warn, "download", "%s to %s failed: %s", unit.sourceUrl.c_str(),
               unit.storagePath.c_str(), outcome.error.c_str());
    // A copy: the callback may replace itself.
    if (ErrorCallback callback = onError) callback({batchId, unit, outcome.status, outcome.error});
  }
  // Looked up again, since the callback may have started batches.
  closeIfFinished(serial);
}

void FileDownloader::State::closeIfFinished(uint64_t serial) {
  auto entry = batches.find(serial);
  if (entry == batches.end() || entry->second.remaining > 0) return;
  // Taken out of the map before the callback runs, which may start batches and so change the map.
  // A second call for this serial then finds nothing, so the batch is reported once.
  const Batch batch = std::move(entry->second);
  batches.erase(entry);
  traceEvent("download",
             {{"phase", std::string("done")}, {"batch", batch.id}, {"ok", !batch.failed}});
  // The error reports of the failed units have already gone out; only the trace tells that such a
  // batch ended.
  if (batch.failed) return;
  if (SuccessCallback callback = onSuccess) callback(batch.id, batch.units);
}

void FileDownloader::State::unitProgressed(uint64_t serial, std::size_t index, int64_t received,
                                           int64_t total) {
  auto entry = batches.find(serial);
  // Progress still queued when the batch has closed is dropped here.
  if (entry == batches.end()) return;
  const std::string batchId = entry->second.id;
  const DownloadUnit unit = entry->second.units.at(index);
  if (ProgressCallback callback = onProgress) callback(batchId, unit, received, total);
}

FileDownloader::FileDownloader()
    : worker_(CurlWorker::shared()),
      owner_(worker_->newOwnerId()),
      state_(std::make_shared<State>()) {
  // Only these two bounds differ from the HttpLimits defaults; the stall time keeps its own.
  limits_.maxBodyBytes = kMaxFileBytes;
  limits_.totalMilliseconds = kTotalMilliseconds;
}

FileDownloader::~FileDownloader() {
  // Cancelling stops the transfers; reports already queued find their weak pointer expired once
  // state_ goes with this object.
  worker_->cancel(owner_);
}

void FileDownloader::setSuccessCallback(SuccessCallback callback) {
  state_->onSuccess = std::move(callback);
}

void FileDownloader::setErrorCallback(ErrorCallback callback) {
  state_->onError = std::move(callback);
}

void FileDownloader::setProgressCallback(ProgressCallback callback) {
  state_->onProgress = std::move(callback);
}

void FileDownloader::downloadBatch(std::vector<DownloadUnit> units, const std::string& batchId,
                                   int connectTimeoutSeconds) {
  traceEvent("download", {{"phase", std::string("start")},
                          {"batch", batchId},
                          {"units", static_cast<int64_t>(units.size())}});
  const uint64_t serial = state_->nextSerial++;
  Batch& batch = state_->batches[serial];
  batch.id = batchId;
  batch.units = std::move(units);
  // Set to the full count before any unit starts, so an early refusal cannot close the batch while
  // others have yet to start.
  batch.remaining = batch.units.size();
  if (batch.units.empty()) {
    // No unit will finish to close an empty batch, so the closing is queued here and finds
    // remaining already at 0.
    GameThreadQueue::instance().post([state = std::weak_ptr<State>(state_), serial] {
      if (const std::shared_ptr<State> alive = state.lock()) alive->closeIfFinished(serial);
    });
    return;
  }
  for (std::size_t index = 0; index < batch.units.size(); ++index)
    startUnit(serial, index, batch.units[index], connectTimeoutSeconds);
}

void FileDownloader::startUnit(uint64_t serial, std::size_t index, const DownloadUnit& unit,
                               int connectTimeoutSeconds) {
  // Weak, so that a transfer or a queued report does not keep the State alive after the
  // downloader. It is locked only inside the queued steps, on the game-loop thread.
  const std::weak_ptr<State> state = state_;
  auto report = [state, serial, index](TransferOutcome&& outcome) {
    GameThreadQueue::instance().post([state, serial, index, outcome = std::move(outcome)] {
      if (const std::shared_ptr<State> alive = state.lock())
        alive->unitFinished(serial, index, outcome);
    });
  };
  const std::string folder = FileSystem::instance().writableFolder();
  fs::path destination = resolveInside(unit.storagePath, folder);
  if (destination.empty()) {
    TransferOutcome refused;
    refused.error = "destination outside the writable folder " + folder;
    report(std::move(refused));
    return;
  }
  auto progress = [state, serial, index](int64_t received, int64_t total) {
    GameThreadQueue::instance().post([state, serial, index, received, total] {
      if (const std::shared_ptr<State> alive = state.lock())
        alive->unitProgressed(serial, index, received, total);
    });
  };
  worker_->start(owner_, std::make_unique<CurlFileTransfer>(
                             unit.sourceUrl, std::move(destination), connectTimeoutSeconds, limits_,
                             std::move(report), std::move(progress)));
}

}  // namespace engine
