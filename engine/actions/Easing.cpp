#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {

constexpr double kPi = std::numbers::pi;

// An in-out curve made of an in curve over the first half and its mirror over the second.
template <class In>
double inOut(double t, In in) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double validPeriod(double period) {
  return period > 0 ? period : kDefaultElasticPeriod;
}

}  // namespace

double sineIn(double t) {
  return t == 1 ? 1 : 1 - std::cos(t * kPi / 2);
}

double sineOut(double t) {
  return t == 1 ? 1 : std::sin(t * kPi / 2);
}

double sineInOut(double t) {
  return t == 1 ? 1 : (1 - std::cos(t * kPi)) / 2;
}

double quadIn(double t) {
  return t * t;
}

double quadOut(double t) {
  return 1 - quadIn(1 - t);
}

double quadInOut(double t) {
  return inOut(t, quadIn);
}

double cubicIn(double t) {
  return t * t * t;
}

double cubicOut(double t) {
  return 1 - cubicIn(1 - t);
}

double cubicInOut(double t) {
  return inOut(t, cubicIn);
}

double exponentialIn(double t) {
  return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double exponentialOut(double t) {
  return 1 - exponentialIn(1 - t);
}

double exponentialInOut(double t) {
  return inOut(t, exponentialIn);
}

// Progress outside 0..1 (an overshooting ease inside) would leave the circle: hold the end.
double circleIn(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - std::sqrt(1 - t * t);
}

double circleOut(double t) {
  return 1 - circleIn(1 - t);
}

double circleInOut(double t) {
  return inOut(t, circleIn);
}

double bounceOut(double t) {
  // Four falling arcs, each a quarter as high as the one before.
  constexpr double kSpring = 7.5625;
  constexpr double kSpan = 2.75;
  if (t >= 1) return 1;
  if (t < 1 / kSpan) return kSpring * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5 / kSpan;
    return kSpring * t * t + 0.75;
  }
  if (t < 2.5 / kSpan) {
    t -= 2.25 / kSpan;
    return kSpring * t * t + 0.9375;
  }
  t -= 2.625 / kSpan;
  return kSpring * t * t + 0.984375;
}

double bounceIn(double t) {
  return 1 - bounceOut(1 - t);
}

double bounceInOut(double t) {
  return inOut(t, bounceIn);
}

double backOut(double t) {
  constexpr double kOvershoot = 1.70158;
  // 1 + u^2 ((s + 1) u + s) with u = t - 1, arranged so that t = 0 gives exactly 0.
  const double u = t - 1;
  return u * u * (u + kOvershoot * t) + 1;
}

double elasticIn(double t, double period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  period = validPeriod(period);
  // A sine starting a quarter period early, so that it passes 1 at t = 1, growing from 0.
  const double shift = period / 4;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

double elasticOut(double t, double period) {
  return 1 - elasticIn(1 - t, period);
}

double elasticInOut(double t, double period) {
  return inOut(t, [period](double x) { return elasticIn(x, period); });
}

}  // namespace engine::ease
