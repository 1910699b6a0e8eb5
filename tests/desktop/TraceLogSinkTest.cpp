/*
 * Sends one line of each priority through the engine's log and checks the two places it can land.
 * The sink takes effect by being constructed, and its verbose flag decides what reaches stderr,
 * while the recording trace gets the lines either way.
 */
#include "desktop/TraceLogSink.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/RecordingTraceSink.h"

namespace runner {
namespace {

using engine::LogPriority;

class TraceLogSinkTest : public engine::EngineFixture {
 protected:
  // What one line of each level prints on stderr.
  std::string stderrOfEveryLevel(bool verbose) {
    // The sink lives for this call alone, so the two calls in the test do not print through each
    // other's sink.
    TraceLogSink sink(verbose);
    testing::internal::CaptureStderr();
    for (const LogPriority priority : {LogPriority::Verbose, LogPriority::Debug, LogPriority::Info,
                                       LogPriority::Warn, LogPriority::Error})
      engine::logMessage(priority, "t", "line %d", static_cast<int>(priority));
    return testing::internal::GetCapturedStderr();
  }
  // Shared by both calls in the test, so its events add up: 5 after the first, 10 after the
  // second.
  engine::RecordingTraceSink trace;
};

TEST_F(TraceLogSinkTest, DebugLinesReachStderrOnlyWhenVerboseAndTheTraceAlways) {
  EXPECT_EQ(stderrOfEveryLevel(false), "I/t: line 2\nW/t: line 3\nE/t: line 4\n");
  ASSERT_EQ(trace.ofKind("log").size(), 5u);
  // Events 0 and 1 are the verbose and debug lines, the very two that stderr left out.
  EXPECT_EQ(trace.ofKind("log")[0].field("level"), engine::TraceValue("verbose"));
  EXPECT_EQ(trace.ofKind("log")[1].field("text"), engine::TraceValue("line 1"));

  EXPECT_EQ(stderrOfEveryLevel(true),
            "V/t: line 0\nD/t: line 1\nI/t: line 2\nW/t: line 3\nE/t: line 4\n");
  EXPECT_EQ(trace.ofKind("log").size(), 10u);
}

}  // namespace
}  // namespace runner
