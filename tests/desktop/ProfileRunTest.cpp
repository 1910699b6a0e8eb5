/*
 * Runs the game headless with and without the profile option and examines what reaches standard
 * output. Each test parses its arguments as the command line would, captures the output around the
 * run and keeps the run's data in a temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/GameRunner.h"
#include "desktop/RunnerOptions.h"
#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

TEST(ProfileRunTest, AHeadlessRunWithProfilePrintsARowForEveryScene) {
  engine::TemporaryDirectory folder;
  RunnerOptions options;
  std::string error;
  ASSERT_EQ(RunnerOptions::parse(
                {"--headless", "--profile", "--frames", "40", "--data-dir", folder.path()}, options,
                error),
            RunnerOptions::Outcome::Run)
      << error;
  ASSERT_TRUE(options.profile);

  testing::internal::CaptureStdout();
  const int status = GameRunner(options).run();
  const std::string printed = testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, 0);
  EXPECT_NE(printed.find("update50"), std::string::npos) << printed;
  // The start scene is shown for its 0.4 s and the first half of the fade out of it.
  const size_t row = printed.find("\nPolicy ");
  ASSERT_NE(row, std::string::npos) << printed;
  unsigned long long frames = 0;
  // The pattern passes over the newline and name that find located and reads the number after
  // them.
  ASSERT_EQ(std::sscanf(printed.c_str() + row, "\nPolicy %llu", &frames), 1) << printed;
  // At 30 frames a second, 0.4 seconds are 12 frames, the lower bound; the upper one is the limit
  // of 40 given to the run.
  EXPECT_GE(frames, 12u);
  EXPECT_LE(frames, 40u);
}

TEST(ProfileRunTest, WithoutTheOptionNothingIsPrinted) {
  engine::TemporaryDirectory folder;
  RunnerOptions options;
  std::string error;
  ASSERT_EQ(RunnerOptions::parse({"--headless", "--frames", "3", "--data-dir", folder.path()},
                                 options, error),
            RunnerOptions::Outcome::Run);
  EXPECT_FALSE(options.profile);
  testing::internal::CaptureStdout();
  EXPECT_EQ(GameRunner(options).run(), 0);
  // An exact comparison, so a single stray line from the runner fails the test.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace runner
