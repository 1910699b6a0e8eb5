#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services/CurlTransfer.h"

namespace engine {

// The one thread of the process that runs transfers, all on one libcurl multi handle. It
// touches nothing of the game: transfers hand their outcome to their own completion, which
// queues it for the game-loop thread. Each transfer belongs to an owner id so that its client
// can drop its transfers at once.
class CurlWorker {
 public:
  // The process's worker. Holders keep it valid; it is stopped (its thread joined, its
  // transfers dropped) when static objects are destroyed at exit, even if holders remain.
  static std::shared_ptr<CurlWorker> shared();
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  // Any thread.
  uint64_t newOwnerId();
  void start(uint64_t owner, std::unique_ptr<CurlTransfer> transfer);
  // Transfers of the owner started before this call end without their completion.
  void cancel(uint64_t owner);
  // Joins the thread; later transfers are dropped without completion.
  void stop();

  // Transfers started and neither handed on nor dropped yet; once it is 0, every outcome is
  // in the game-thread queue. Lets a test step the frame that must see an answer only once
  // the answer is there, however loaded the machine.
  static std::size_t transfersUnderWay();
  // Blocks until it is 0; every transfer ends within its own total time limit. A stepped
  // loop waits here so that it repeats exactly, whatever the machine's speed.
  static void waitUntilNoneUnderWay();

 private:
  struct Command {
    uint64_t owner;
    std::unique_ptr<CurlTransfer> transfer;  // null: cancel the owner's transfers
  };
  struct Running {
    uint64_t owner;
    std::unique_ptr<CurlTransfer> transfer;
  };

  CurlWorker();
  void post(Command command);
  void run();
  void apply(Command& command);
  void collectFinished();
  void dropAll();

  CURLM* multi_;
  std::mutex mutex_;
  std::vector<Command> commands_;
  bool stopping_ = false;
  uint64_t nextOwner_ = 1;
  // Worker thread only.
  std::unordered_map<CURL*, Running> running_;
  std::thread thread_;
};

}  // namespace engine
