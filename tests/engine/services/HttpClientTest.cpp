/*
 * Sends real requests from HttpClient to a local server and checks the response, log line and
 * trace events that come back. A request is handed to a worker, and its completion runs on the
 * game thread in a later frame, so the tests send, step frames and then look at a slot the
 * completion fills. They cover whole responses, failures and limits, and what becomes of pending
 * completions when the client shuts down, is destroyed or the process exits.
 */
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/CurlWorker.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/QueuedAnswers.h"
#include "support/RecordingTraceSink.h"

namespace engine {
namespace {

// 1 << 20 is 1048576, the number the two oversized cases expect in their error text.
constexpr size_t kBodyLimit = 1 << 20;

void routes(httplib::Server& server, LocalHttpServer& self) {
  server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("rules|on|off", "text/plain");
  });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/plain");
  });
  // Redirects as many times as the number says: /hop/5 passes through 4, 3, 2, 1 and 0 and lands
  // after five redirects. The tests expect five to be followed and six to fail.
  server.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    const int left = std::stoi(request.matches[1]);
    if (left == 0)
      response.set_content("landed", "text/plain");
    else
      response.set_redirect("/hop/" + std::to_string(left - 1));
  });
  // A server must not be able to steer the client from HTTP to a local file.
  server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("file:///etc/hostname");
  });
  server.Get("/stall", [&self](const httplib::Request&, httplib::Response& response) {
    self.hold();
    response.set_content("too late", "text/plain");
  });
  server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
    // One byte over the limit, and set_content announces the size, so the client can refuse it
    // from the header.
    response.set_content(std::string(kBodyLimit + 1, 'x'), "text/plain");
  });
  // No announced size: only the byte count while receiving can stop it.
  server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
    // Sixteen chunks of 65536 bytes make exactly 1048576, which is not yet over the limit, so a
    // seventeenth is offered before the stream ends.
    response.set_chunked_content_provider(
        "text/plain", [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
          if (sent > kBodyLimit) {
            sink.done();
            return true;
          }
          const std::string chunk(64 * 1024, 'x');
          sent += chunk.size();
          return sink.write(chunk.data(), chunk.size());
        });
  });
}

class HttpClientTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(server.isListening());
    // The 1 is the stall bound in seconds, kept short because one test waits for it in real time.
    client.setLimits({kBodyLimit, 1, 3000});
  }

  // Sends a request whose response lands in the returned slot.
  std::shared_ptr<std::optional<HttpResponse>> send(const std::string& url,
                                                    const std::string& tag = "Get Response") {
    // The completion shares ownership of the slot, so it can write there even after the test has
    // stopped waiting. An empty optional means that no completion has run.
    auto slot = std::make_shared<std::optional<HttpResponse>>();
    client.send({tag, url, 4}, [slot](const HttpResponse& response) { *slot = response; });
    return slot;
  }
  void waitFor(const std::shared_ptr<std::optional<HttpResponse>>& slot) {
    stepFramesUntil([&] { return slot->has_value(); }, kFrame);
  }

  LocalHttpServer server{routes};
  HttpClient client;
};

struct Answered {
  const char* path;
  long status;
  const char* body;
};

// A 404 counts as succeeded here: the flag says that a whole response arrived, and the status is
// left for the caller to judge.
TEST_F(HttpClientTest, DeliversWholeResponsesWithTheirStatusOnTheGameThread) {
  for (const Answered& expected :
       {Answered{"/text", 200, "rules|on|off"}, Answered{"/missing", 404, "not here"},
        Answered{"/hop/5", 200, "landed"}}) {
    SCOPED_TRACE(expected.path);
    RecordingTraceSink trace;
    const std::string url = server.url(expected.path);
    // Recorded inside the completion, since the thread it runs on can be observed only there.
    std::thread::id deliveredOn;
    std::optional<HttpResponse> received;
    client.send({"Get Response", url, 4}, [&](const HttpResponse& response) {
      deliveredOn = std::this_thread::get_id();
      received = response;
    });
    EXPECT_FALSE(received) << "completion ran inside send";
    stepFramesUntil([&] { return received.has_value(); }, kFrame);

    ASSERT_TRUE(received);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(received->succeeded);
    EXPECT_EQ(received->statusCode, expected.status);
    EXPECT_EQ(received->body, expected.body);
    EXPECT_EQ(received->tag, "Get Response");
    EXPECT_EQ(received->url, url);
    EXPECT_EQ(received->error, "");
    const auto events = trace.ofKind("http");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].field("phase"), TraceValue(std::string("start")));
    EXPECT_EQ(events[1].field("phase"), TraceValue(std::string("finish")));
    EXPECT_EQ(events[1].field("tag"), TraceValue(std::string("Get Response")));
    EXPECT_EQ(events[1].field("url"), TraceValue(url));
    EXPECT_EQ(events[1].field("status"), TraceValue(int64_t{expected.status}));
    EXPECT_EQ(events[1].field("ok"), TraceValue(true));
  }
}

struct Failing {
  const char* name;
  std::string url;
  const char* reason;
};

// The cases fail at different stages: connecting, following redirects, checking the scheme and
// receiving the body. Each must still end in one completion, one log line and a start and finish
// pair in the trace.
TEST_F(HttpClientTest, FailsWithAReasonAndALogLine) {
  BareLocalPort refusing(BareLocalPort::Mode::Refusing);
  const Failing cases[] = {
      {"refused", refusing.url("/text"), "connect"},
      {"too many redirects", server.url("/hop/6"), "redirect"},
      {"file URL", "file:///etc/hostname", "file"},
      {"redirect to a file", server.url("/to-file"), "file"},
      {"announced body over the limit", server.url("/big"), "larger than 1048576 bytes"},
      {"streamed body over the limit", server.url("/big-chunked"), "larger than 1048576 bytes"},
  };
  for (const Failing& failing : cases) {
    SCOPED_TRACE(failing.name);
    LogRecorder log;
    RecordingTraceSink trace;
    auto slot = send(failing.url);
    waitFor(slot);

    ASSERT_TRUE(slot->has_value());
    const HttpResponse& response = **slot;
    EXPECT_FALSE(response.succeeded);
    // Holds for the streamed case too, where part of the body had already arrived before the limit
    // was hit.
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error.find(failing.reason), std::string::npos) << response.error;
    ASSERT_EQ(log.lines().size(), 1u);
    // The log names the address that was asked for, even when a redirect target caused the
    // failure.
    EXPECT_NE(log.lines()[0].text.find(failing.url), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(response.error), std::string::npos);
    ASSERT_EQ(trace.ofKind("http").size(), 2u);
    EXPECT_EQ(trace.ofKind("http")[1].field("ok"), TraceValue(false));
  }
}

TEST_F(HttpClientTest, ARequestsOwnLimitsApplyToItAlone) {
  HttpRequest capped{"capped", server.url("/text"), 4};
  // The body "rules|on|off" is 12 bytes, so it breaks a limit of 8 but fits the client's own
  // limit, which the plain request sent alongside must still get.
  capped.limits = HttpLimits{8, 1, 3000};
  auto cappedSlot = std::make_shared<std::optional<HttpResponse>>();
  client.send(capped, [cappedSlot](const HttpResponse& response) { *cappedSlot = response; });
  auto plain = send(server.url("/text"));
  stepFramesUntil([&] { return cappedSlot->has_value() && plain->has_value(); }, kFrame);

  ASSERT_TRUE(cappedSlot->has_value() && plain->has_value());
  EXPECT_NE((*cappedSlot)->error.find("larger than 8 bytes"), std::string::npos);
  EXPECT_TRUE((*plain)->ok());
  EXPECT_EQ(client.limits().maxBodyBytes, kBodyLimit);
}

TEST_F(HttpClientTest, ARequestWithoutAnAddressFailsInTheNextFrameWithoutTheWorker) {
  LogRecorder log;
  auto slot = send("");
  // Nothing may reach the worker, yet the failure is still delivered by a frame and not inside
  // send.
  EXPECT_EQ(CurlWorker::transfersUnderWay(), 0u);
  EXPECT_FALSE(slot->has_value());
  SceneManager::instance().stepFrame(kFrame);

  ASSERT_TRUE(slot->has_value());
  EXPECT_FALSE((*slot)->succeeded);
  EXPECT_EQ((*slot)->error, "no address");
  // The two spaces are where the empty address is printed.
  EXPECT_TRUE(log.contains("GET  failed: no address"));
}

TEST_F(HttpClientTest, ServerThatNeverAnswersFailsAfterTheStallBoundWhileFramesRun) {
  auto slot = send(server.url("/stall"));
  // These frames run while the request is still waiting, which shows that a stalled transfer does
  // not hold up the game thread.
  stepFrames(30);
  EXPECT_FALSE(slot->has_value());
  // The one-second bound is the worker's, on the wall clock; the next frame delivers.
  CurlWorker::waitUntilNoneUnderWay();
  stepFrames(1);

  ASSERT_TRUE(slot->has_value());
  EXPECT_FALSE((*slot)->succeeded);
  // No status line ever arrived, so the status stays at zero.
  EXPECT_EQ((*slot)->statusCode, 0);
  EXPECT_NE((*slot)->error.find("too slow"), std::string::npos) << (*slot)->error;
}

// Catches one request in each state: the first is still held by the server, the second has its
// answer queued but not delivered. Shutdown has to drop both, while the same client goes on to
// serve a new request.
TEST_F(HttpClientTest, ShutdownDropsRunningAndQueuedCompletionsButLaterRequestsWork) {
  auto stalled = send(server.url("/stall"));
  auto answered = send(server.url("/text"));
  // The answer waits in the game-thread queue for a frame that is not stepped yet.
  waitUntilAnswersQueued();
  client.shutdown();
  // Were the stalled request still alive, it would now be answered at once.
  server.release();

  auto later = send(server.url("/text"), "later");
  stepFrames(3);

  ASSERT_TRUE(later->has_value());
  EXPECT_TRUE((*later)->succeeded);
  EXPECT_EQ((*later)->tag, "later");
  EXPECT_FALSE(stalled->has_value());
  EXPECT_FALSE(answered->has_value());
}

// Unlike the shutdown test, this one does not wait for the answer to be queued, so the client may
// go away at any stage of the second request. The slot outlives the client and would show a late
// completion.
TEST_F(HttpClientTest, DestroyingTheClientDropsItsRequests) {
  auto slot = std::make_shared<std::optional<HttpResponse>>();
  {
    HttpClient shortLived;
    shortLived.send({"Get Response", server.url("/stall"), 4},
                    [slot](const HttpResponse& response) { *slot = response; });
    shortLived.send({"Get Response", server.url("/text"), 4},
                    [slot](const HttpResponse& response) { *slot = response; });
  }
  server.release();
  stepFrames(3);

  EXPECT_FALSE(slot->has_value());
}

TEST(HttpClientExitTest, ProcessExitsCleanlyWhileARequestRuns) {
  // The threadsafe style starts the test binary afresh for the child instead of continuing from a
  // bare fork, which matters once threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The completion aborts, so if exiting were to run it, the child would die by a signal instead
  // of ending with code 0.
  EXPECT_EXIT(
      {
        BareLocalPort silent(BareLocalPort::Mode::Silent);
        HttpClient::instance().send({"Get Response", silent.url("/text"), 4},
                                    [](const HttpResponse&) { std::abort(); });
        // Lets the worker connect and wait for the answer before the process ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
