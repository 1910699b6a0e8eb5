/*
 * Checks the JSON lines a TraceWriter puts in its file, its place as the engine's trace sink, and
 * how it reports failure. Events go in either through the engine's global trace call, which
 * reaches the living writer, or straight through record. The stepped clock of the fixture makes
 * the time stamps exact.
 */
#include "desktop/TraceWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

class TraceWriterTest : public engine::EngineFixture {
 protected:
  // Called while the writer is still open, so it sees an event just because its line has already
  // left the writer's buffer.
  std::string written() {
    std::ifstream file(folder.path() + "trace.jsonl");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  engine::TemporaryDirectory folder;
};

TEST_F(TraceWriterTest, StampsEachEventWithTheGameTimeToTheMillisecondAndTheFrame) {
  std::string error;
  auto trace = TraceWriter::open(folder.path() + "trace.jsonl", error);
  ASSERT_TRUE(trace) << error;
  engine::traceEvent("sound", {{"action", std::string("play")}, {"id", int64_t{3}}});
  stepFrames(1);
  engine::traceEvent("store", {{"key", std::string("f")}, {"value", 0.25}, {"on", true}});
  stepFrames(29);
  // Stray bytes: a lone 0xff, an overlong slash, a sequence cut short at the end.
  engine::traceEvent(
      "log", {{"text", std::string("a \"quote\"\n\x01 caf\xc3\xa9 \xff\xc0\xaf \xe2\x82")}});
  // JSON has no numbers for infinity or NaN, so they are expected as strings.
  engine::traceEvent("store",
                     {{"value", std::numeric_limits<double>::infinity()}, {"other", std::nan("")}});
  // One frame is 0.0333 s, stamped 0.033, and 30 frames are 1.0. Each stray byte becomes its own
  // replacement character: three for ff, c0 and af, two for the cut sequence. The valid two-byte
  // letter passes through unchanged.
  EXPECT_EQ(
      written(),
      "{\"t\":0.0,\"frame\":0,\"kind\":\"sound\",\"action\":\"play\",\"id\":3}\n"
      "{\"t\":0.033,\"frame\":1,\"kind\":\"store\",\"key\":\"f\",\"value\":0.25,\"on\":true}\n"
      "{\"t\":1.0,\"frame\":30,\"kind\":\"log\",\"text\":\"a \\\"quote\\\"\\n\\u0001 caf\xc3\xa9 "
      "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\"}\n"
      "{\"t\":1.0,\"frame\":30,\"kind\":\"store\",\"value\":\"inf\",\"other\":\"nan\"}\n");
}

TEST_F(TraceWriterTest, IsTheTraceSinkWhileItLivesAndRefusesAFileItCannotWrite) {
  std::string error;
  {
    auto trace = TraceWriter::open(folder.path() + "trace.jsonl", error);
    ASSERT_TRUE(trace);
    EXPECT_EQ(engine::traceSink(), trace.get());
  }
  EXPECT_EQ(engine::traceSink(), nullptr);
  EXPECT_FALSE(TraceWriter::open(folder.path() + "no/such/folder/trace.jsonl", error));
  EXPECT_NE(error.find("cannot write the trace"), std::string::npos);
}

TEST_F(TraceWriterTest, TellsWhenAnEventCouldNotBeWritten) {
  std::string error;
  auto trace = TraceWriter::open(folder.path() + "trace.jsonl", error);
  trace->record("log", {});
  EXPECT_EQ(trace->failure(), "");
  // On Linux this device opens normally and refuses writes for lack of space, so opening succeeds
  // and the failure appears with the first record. Calling record directly makes it irrelevant
  // which of the two writers is the current sink.
  auto full = TraceWriter::open("/dev/full", error);
  ASSERT_TRUE(full);
  full->record("log", {});
  EXPECT_NE(full->failure().find("/dev/full"), std::string::npos) << full->failure();
}

}  // namespace
}  // namespace runner
