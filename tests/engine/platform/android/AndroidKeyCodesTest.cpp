/*
 * Checks the engine key that keyCodeForAndroidKey gives for a list of Android's key numbers. Each
 * row runs as a test of its own, so one wrong mapping does not hide the others.
 */
#include "engine/platform/android/AndroidKeyCodes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct KeyCase {
  int androidKey;
  KeyCode expected;
};

class AndroidKeyCodesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AndroidKeyCodesTest, MapsToTheEngineKey) {
  // Two keys may share an answer: 66 and 23 both give Return. Numbers without an engine key, such
  // as 24, and invalid ones such as -1, give None.
  EXPECT_EQ(keyCodeForAndroidKey(GetParam().androidKey), GetParam().expected);
}

// The back key and backspace carry the codes the scenes' back handlers listen for.
INSTANTIATE_TEST_SUITE_P(Keys, AndroidKeyCodesTest,
                         ::testing::Values(KeyCase{4, KeyCode::Back}, KeyCase{111, KeyCode::Escape},
                                           KeyCase{67, KeyCode::Backspace},
                                           KeyCase{82, KeyCode::Menu}, KeyCase{66, KeyCode::Return},
                                           KeyCase{23, KeyCode::Return},
                                           KeyCase{19, KeyCode::UpArrow},
                                           KeyCase{22, KeyCode::RightArrow},
                                           KeyCase{121, KeyCode::Pause}, KeyCase{24, KeyCode::None},
                                           KeyCase{0, KeyCode::None}, KeyCase{-1, KeyCode::None}));

}  // namespace
}  // namespace engine
