#include "engine/services/CurlWorker.h"

#include <condition_variable>
#include <csignal>

#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Upper bound of one wait when nothing is due; commands wake the thread earlier.
constexpr int kIdleWaitMilliseconds = 1000;

// Transfers of the process started and neither handed on nor dropped.
class UnderWayCount {
 public:
  // The count outlives the worker among the statics destroyed at exit, as long as the worker
  // asks for it while it is being made.
  static UnderWayCount& instance() {
    static UnderWayCount count;
    return count;
  }
  std::size_t value() {
    std::lock_guard lock(mutex_);
    return count_;
  }
  void add() {
    std::lock_guard lock(mutex_);
    ++count_;
  }
  void remove(std::size_t transfers = 1) {
    std::lock_guard lock(mutex_);
    count_ -= transfers;
    if (count_ == 0) none_.notify_all();
  }
  void waitUntilNone() {
    std::unique_lock lock(mutex_);
    none_.wait(lock, [this] { return count_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable none_;
  std::size_t count_ = 0;
};

UnderWayCount& underWay() {
  return UnderWayCount::instance();
}
}  // namespace

std::size_t CurlWorker::transfersUnderWay() {
  return underWay().value();
}

void CurlWorker::waitUntilNoneUnderWay() {
  underWay().waitUntilNone();
}

std::shared_ptr<CurlWorker> CurlWorker::shared() {
  struct Holder {
    std::shared_ptr<CurlWorker> worker{new CurlWorker};
    ~Holder() { worker->stop(); }
  };
  static Holder holder;
  return holder.worker;
}

CurlWorker::CurlWorker() {
  // Completions are posted to the game-thread queue from this thread, so it must outlive the
  // worker among the statics destroyed at exit: constructed first, it is destroyed last.
  GameThreadQueue::instance();
  underWay();
  // A peer that closes its end must not kill the process through a write on the socket.
  std::signal(SIGPIPE, SIG_IGN);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (!multi_) {
    logMessage(LogPriority::Error, "http", "cannot create the transfer worker");
    stopping_ = true;
    return;
  }
  thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
  stop();
  if (multi_) curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

uint64_t CurlWorker::newOwnerId() {
  std::lock_guard lock(mutex_);
  return nextOwner_++;
}

void CurlWorker::start(uint64_t owner, std::unique_ptr<CurlTransfer> transfer) {
  post({owner, std::move(transfer)});
}

void CurlWorker::cancel(uint64_t owner) {
  post({owner, nullptr});
}

void CurlWorker::post(Command command) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  if (command.transfer) underWay().add();
  commands_.push_back(std::move(command));
  curl_multi_wakeup(multi_);
}

void CurlWorker::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (multi_) curl_multi_wakeup(multi_);
  }
  if (thread_.joinable()) thread_.join();
}

void CurlWorker::run() {
  while (true) {
    std::vector<Command> commands;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      commands.swap(commands_);
    }
    for (Command& command : commands) apply(command);
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    collectFinished();
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }
  dropAll();
}

void CurlWorker::apply(Command& command) {
  if (!command.transfer) {
    for (auto entry = running_.begin(); entry != running_.end();) {
      if (entry->second.owner != command.owner) {
        ++entry;
        continue;
      }
      curl_multi_remove_handle(multi_, entry->first);
      entry = running_.erase(entry);
      underWay().remove();
    }
    return;
  }
  CURLcode setup = command.transfer->setupResult();
  if (setup == CURLE_OK && curl_multi_add_handle(multi_, command.transfer->handle()) != CURLM_OK)
    setup = CURLE_FAILED_INIT;
  if (setup != CURLE_OK) {
    command.transfer->finish(setup);
    underWay().remove();
    return;
  }
  CURL* handle = command.transfer->handle();
  running_[handle] = {command.owner, std::move(command.transfer)};
}

void CurlWorker::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* handle = message->easy_handle;
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(multi_, handle);
    auto entry = running_.find(handle);
    if (entry == running_.end()) continue;
    std::unique_ptr<CurlTransfer> transfer = std::move(entry->second.transfer);
    running_.erase(entry);
    transfer->finish(result);
    underWay().remove();
  }
}

void CurlWorker::dropAll() {
  for (auto& [handle, running] : running_) curl_multi_remove_handle(multi_, handle);
  underWay().remove(running_.size());
  running_.clear();
  std::lock_guard lock(mutex_);
  for (const Command& command : commands_)
    if (command.transfer) underWay().remove();
  commands_.clear();
}

}  // namespace engine
