#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

TEST(RunnerOptionsTest, ReadsEveryOption) {
  RunnerOptions options;
  std::string error;
  ASSERT_EQ(RunnerOptions::parse(
                {"--headless", "--size", "320x480", "--data-dir", "d", "--script", "s.txt",
                 "--trace", "t.jsonl", "--frames", "20", "--seconds", "1.5", "--scene", "MainMenu"},
                options, error),
            RunnerOptions::Outcome::Run)
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.windowSize, engine::Size(320, 480));
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_EQ(options.scriptPath, "s.txt");
  EXPECT_EQ(options.tracePath, "t.jsonl");
  EXPECT_EQ(options.frames, 20u);
  EXPECT_DOUBLE_EQ(options.seconds, 1.5);
  EXPECT_EQ(options.sceneName, "MainMenu");
}

TEST(RunnerOptionsTest, DefaultsToAWindowOfTheDesignSizeAndHelpWinsAnywhere) {
  RunnerOptions options;
  std::string error;
  EXPECT_EQ(RunnerOptions::parse({}, options, error), RunnerOptions::Outcome::Run);
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.windowSize, engine::Size(640, 960));
  EXPECT_EQ(RunnerOptions::parse({"--frames", "3", "--help"}, options, error),
            RunnerOptions::Outcome::Help);
}

TEST(RunnerOptionsTest, RefusesWhatItCannotUse) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "bad value for --frames: '0'"},
      {{"--frames", "-3"}, "bad value for --frames: '-3'"},
      {{"--seconds", "soon"}, "bad value for --seconds: 'soon'"},
      {{"--size", "640"}, "bad value for --size: '640'"},
      {{"--size", "0x960"}, "bad value for --size: '0x960'"},
      {{"--size", "640x960x2"}, "bad value for --size: '640x960x2'"},
      {{"--data-dir", ""}, "bad value for --data-dir: ''"},
  };
  for (const auto& [arguments, expected] : cases) {
    RunnerOptions options;
    std::string error;
    EXPECT_EQ(RunnerOptions::parse(arguments, options, error), RunnerOptions::Outcome::Invalid)
        << expected;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace runner
