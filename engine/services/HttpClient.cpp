/*
 * Sends GET requests to the transfer worker and brings each outcome back to the game-loop thread.
 * send files the request and its completion under an id and gives the worker only a callback that
 * knows this id; the callback queues a step which takes the entry out and passes it to deliver. An
 * entry missing from the map means the request was dropped.
 */
#include "engine/services/HttpClient.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/CurlWorker.h"
#include "engine/services/ServiceTrace.h"

namespace engine {

struct HttpClient::Pending {
  HttpRequest request;
  Completion completion;
};

// Game-loop thread only. Completions wait here rather than on the worker, so a dropped one
// (and what it captured) is released on the game-loop thread.
struct HttpClient::State {
  std::unordered_map<uint64_t, Pending> pending;
  uint64_t nextId = 1;
};

namespace {

void deliver(HttpRequest request, HttpClient::Completion& completion, TransferOutcome&& outcome) {
  HttpResponse response;
  response.tag = std::move(request.tag);
  response.url = std::move(request.url);
  response.succeeded = outcome.succeeded;
  response.statusCode = outcome.status;
  response.body = std::move(outcome.body);
  response.error = std::move(outcome.error);
  traceEvent("http", {{"phase", std::string("finish")},
                      {"tag", response.tag},
                      {"url", response.url},
                      {"status", static_cast<int64_t>(response.statusCode)},
                      {"ok", response.succeeded}});
  // The request's strings were moved into the response above, so the log reads them from there.
  if (!response.succeeded)
    logMessage(LogPriority::Warn, "http", "GET %s failed: %s", response.url.c_str(),
               response.error.c_str());
  if (completion) completion(response);
}

}  // namespace

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient()
    : worker_(CurlWorker::shared()),
      owner_(worker_->newOwnerId()),
      state_(std::make_shared<State>()) {}

HttpClient::~HttpClient() {
  worker_->cancel(owner_);
}

void HttpClient::send(HttpRequest request, Completion completion) {
  traceEvent("http", {{"phase", std::string("start")}, {"tag", request.tag}, {"url", request.url}});
  const uint64_t id = state_->nextId++;
  auto finished = [state = std::weak_ptr<State>(state_), id](TransferOutcome&& outcome) {
    SceneManager::instance().runOnGameThread([state, id, outcome = std::move(outcome)]() mutable {
      const std::shared_ptr<State> alive = state.lock();
      if (!alive) return;
      auto entry = alive->pending.find(id);
      if (entry == alive->pending.end()) return;
      // Taken out before the completion runs, since that may call send or shutdown and change the
      // map.
      Pending pending = std::move(entry->second);
      alive->pending.erase(entry);
      deliver(std::move(pending.request), pending.completion, std::move(outcome));
    });
  };
  // Copied first, because the request is moved into the map below.
  const std::string url = request.url;
  const auto timeout = request.connectTimeoutSeconds;
  state_->pending[id] = {std::move(request), std::move(completion)};
  // Nothing to ask for: it fails at the next frame rather than whenever the worker gets to it,
  // so a run without a server repeats exactly.
  if (url.empty()) {
    finished({false, 0, {}, "no URL"});
    return;
  }
  worker_->start(owner_,
                 std::make_unique<CurlTransfer>(url, timeout, limits_, std::move(finished)));
}

void HttpClient::shutdown() {
  worker_->cancel(owner_);
  // Cancelling does not reach outcomes already queued; with their entries gone they find nothing
  // to deliver. nextId keeps counting, so a late outcome cannot match a newer request.
  state_->pending.clear();
}

}  // namespace engine
