/*
 * Checks the easing curves as plain functions of progress from 0 to 1. A table pairs each curve
 * with three known values, and one parameterized test runs over its rows. Separate tests cover the
 * extra period argument of the elastic curves, including values that cannot be used as a period.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CurveCase {
  const char* name;
  // A plain function pointer with one argument. The elastic curves take a period as well, so the
  // table wraps them in lambdas without captures, which convert to this type and leave the period
  // at its default.
  double (*curve)(double);
  // At 0.25, 0.5 and 0.75, worked out by hand from the curve's formula.
  double quarter, half, threeQuarters;
};

class EasingTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingTest, StartsAtZeroEndsAtOneAndPassesItsKnownPoints) {
  const CurveCase& c = GetParam();
  // The ends are compared exactly, because an action relies on them to start and finish in its
  // true states. Some formulas miss them by themselves: 2^(10(t - 1)) gives about 0.001 at 0, not
  // 0.
  EXPECT_EQ(c.curve(0), 0);
  EXPECT_EQ(c.curve(1), 1);
  // The tolerance covers table values rounded to about ten decimals. A value can be checked by
  // hand: quadOut at 0.25 is 1 - 0.75^2 = 0.4375.
  EXPECT_NEAR(c.curve(0.25), c.quarter, 1e-7);
  EXPECT_NEAR(c.curve(0.5), c.half, 1e-7);
  EXPECT_NEAR(c.curve(0.75), c.threeQuarters, 1e-7);
}

// Elastic with the default period 0.3: the sine's phase lands on whole sixths of a turn at
// these points, e.g. elasticIn(0.5) = -2^-5 sin(2 pi (-0.575 / 0.3)) = -2^-5 sin(pi / 6).
const CurveCase kCurves[] = {
    {"SineIn", ease::sineIn, 0.07612046748, 0.29289321881, 0.61731656763},
    {"SineOut", ease::sineOut, 0.38268343236, 0.70710678119, 0.92387953251},
    {"SineInOut", ease::sineInOut, 0.14644660940, 0.5, 0.85355339059},
    {"QuadIn", ease::quadIn, 0.0625, 0.25, 0.5625},
    {"QuadOut", ease::quadOut, 0.4375, 0.75, 0.9375},
    {"QuadInOut", ease::quadInOut, 0.125, 0.5, 0.875},
    {"CubicIn", ease::cubicIn, 0.015625, 0.125, 0.421875},
    {"CubicOut", ease::cubicOut, 0.578125, 0.875, 0.984375},
    {"CubicInOut", ease::cubicInOut, 0.0625, 0.5, 0.9375},
    {"ExponentialIn", ease::exponentialIn, 0.00552427172, 0.03125, 0.17677669530},
    {"ExponentialOut", ease::exponentialOut, 0.82322330470, 0.96875, 0.99447572828},
    {"ExponentialInOut", ease::exponentialInOut, 0.015625, 0.5, 0.984375},
    {"CircleIn", ease::circleIn, 0.03175416344, 0.13397459622, 0.33856217223},
    {"CircleOut", ease::circleOut, 0.66143782777, 0.86602540378, 0.96824583655},
    {"CircleInOut", ease::circleInOut, 0.06698729811, 0.5, 0.93301270189},
    {"BounceIn", ease::bounceIn, 0.02734375, 0.234375, 0.52734375},
    {"BounceOut", ease::bounceOut, 0.47265625, 0.765625, 0.97265625},
    {"BounceInOut", ease::bounceInOut, 0.1171875, 0.5, 0.8828125},
    {"BackOut", ease::backOut, 0.8174096875, 1.0876975, 1.0641365625},
    {"ElasticIn", [](double t) { return ease::elasticIn(t); }, -0.00552427172, -0.015625,
     0.08838834765},
    {"ElasticOut", [](double t) { return ease::elasticOut(t); }, 0.91161165235, 1.015625,
     1.00552427172},
    {"ElasticInOut", [](double t) { return ease::elasticInOut(t); }, -0.0078125, 0.5, 1.0078125},
};

// Uses the name column as the test's suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest, ::testing::ValuesIn(kCurves),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ElasticPeriodTest, PeriodSetsTheOscillation) {
  // Period 0.45: phase 2 pi (-0.6125 / 0.45) = -2 pi 1.36111, a sine of -0.76604.
  EXPECT_NEAR(ease::elasticIn(0.5, 0.45), 0.0239388, 1e-6);
  // The end must stay exact with a period other than the default, too.
  EXPECT_EQ(ease::elasticInOut(1, 0.45), 1);
}

// The formula divides by the period, so 0 cannot be used as it stands. Exact equality holds
// because both calls then compute with the same default; 0.3 is an ordinary point away from the
// fixed ends, where the period would make no difference.
TEST(ElasticPeriodTest, PeriodThatIsNotPositiveFallsBackToTheDefault) {
  EXPECT_EQ(ease::elasticOut(0.3, 0), ease::elasticOut(0.3));
  EXPECT_EQ(ease::elasticOut(0.3, -1), ease::elasticOut(0.3));
}

}  // namespace
}  // namespace engine
