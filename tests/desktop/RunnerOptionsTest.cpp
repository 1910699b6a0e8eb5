/*
 * Checks how command-line arguments become RunnerOptions. parse fills the object it is given and
 * returns Run, Help or Invalid, with an error text for Invalid. Some tests read the defaults
 * before parsing, and some parse twice into one object to see what the second call changes.
 */
#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

TEST(RunnerOptionsTest, ReadsEveryOption) {
  RunnerOptions options;
  std::string error;
  ASSERT_EQ(RunnerOptions::parse({"--headless", "--size", "320x480", "--data-dir", "d", "--script",
                                  "s.txt", "--trace", "t.jsonl", "--frames", "20", "--seconds",
                                  "1.5", "--scene", "MainMenu", "--verbose"},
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
  EXPECT_TRUE(options.verbose);
}

TEST(RunnerOptionsTest, ReadsHowTheSimulatedPlatformSideAnswers) {
  RunnerOptions options;
  std::string error;
  // Read before any parse, these are the defaults that the arguments below have to change or leave
  // alone.
  EXPECT_EQ(options.bannerHeight, 100);
  EXPECT_TRUE(options.interstitialCloses);
  ASSERT_EQ(RunnerOptions::parse({"--banner-height", "96", "--interstitial-close", "2.5"}, options,
                                 error),
            RunnerOptions::Outcome::Run);
  EXPECT_EQ(options.bannerHeight, 96);
  EXPECT_DOUBLE_EQ(options.interstitialCloseSeconds, 2.5);
  EXPECT_TRUE(options.interstitialCloses);
  // The same object is used again: interstitialCloses was just seen to be true, so it is the word
  // none that turns it off.
  ASSERT_EQ(RunnerOptions::parse({"--interstitial-close", "none"}, options, error),
            RunnerOptions::Outcome::Run);
  EXPECT_FALSE(options.interstitialCloses);
}

TEST(RunnerOptionsTest, DefaultsToAWindowFittedToTheScreenAndHelpWinsAnywhere) {
  RunnerOptions options;
  std::string error;
  EXPECT_EQ(RunnerOptions::parse({}, options, error), RunnerOptions::Outcome::Run);
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.verbose);
  // Without --size the window size is unset, which is different from a size of zero.
  EXPECT_FALSE(options.windowSize);
  // --help comes last, after a complete and valid option, and still decides the outcome.
  EXPECT_EQ(RunnerOptions::parse({"--frames", "3", "--help"}, options, error),
            RunnerOptions::Outcome::Help);
}

TEST(RunnerOptionsTest, TheDemoPlaysOfflineAndUnsqueezedUnlessToldOtherwise) {
  RunnerOptions options;
  std::string error;
  ASSERT_EQ(RunnerOptions::parse({"--demo"}, options, error), RunnerOptions::Outcome::Run);
  EXPECT_TRUE(options.demo);
  // --demo changes two defaults: the promotion base becomes kNoPromotionServer and the banner
  // height goes from 100 to 0.
  EXPECT_EQ(options.promoBase, RunnerOptions::kNoPromotionServer);
  EXPECT_EQ(options.bannerHeight, 0);
  RunnerOptions chosen;
  // One explicit value stands before --demo and the other after it, so both are kept whatever the
  // order. The fresh object keeps the first parse's values out of the comparison.
  ASSERT_EQ(RunnerOptions::parse({"--banner-height", "96", "--demo", "--promo-base", "http://x"},
                                 chosen, error),
            RunnerOptions::Outcome::Run);
  EXPECT_EQ(chosen.promoBase, "http://x");
  EXPECT_EQ(chosen.bannerHeight, 96);
}

TEST(RunnerOptionsTest, RefusesWhatItCannotUse) {
  // Covers unknown options, missing values, values out of range and options that exclude each
  // other. Zero is refused for frames and for a side of the window, and never is refused although
  // none is a valid word for --interstitial-close. The two clashes put --demo first and last, so
  // order makes no difference.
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
      {{"--banner-height", "-1"}, "bad value for --banner-height: '-1'"},
      {{"--banner-height", "5000"}, "bad value for --banner-height: '5000'"},
      {{"--interstitial-close", "never"}, "bad value for --interstitial-close: 'never'"},
      {{"--interstitial-close", "-2"}, "bad value for --interstitial-close: '-2'"},
      {{"--demo", "--script", "s.txt"}, "--demo plays its own script; it takes no --script"},
      {{"--scene", "MainMenu", "--demo"}, "--demo plays from the launch; it takes no --scene"},
  };
  for (const auto& [arguments, expected] : cases) {
    // A new object and error for each case, so nothing left by one refusal can pass for the result
    // of the next.
    RunnerOptions options;
    std::string error;
    EXPECT_EQ(RunnerOptions::parse(arguments, options, error), RunnerOptions::Outcome::Invalid)
        << expected;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace runner
