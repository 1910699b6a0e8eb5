#pragma once

namespace engine::ease {

// Easing curves: progress 0..1 in, eased progress out; each gives exactly 0 at 0 and 1 at
// 1. Bounce and elastic are not monotonic and elastic overshoots both ends.
inline constexpr double kDefaultElasticPeriod = 0.3;

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);
double circleIn(double t);
double circleOut(double t);
double circleInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
// Overshoots 1 by about a tenth before settling.
double backOut(double t);
// period is the length of one oscillation in units of progress; a period that is not
// positive falls back to the default.
double elasticIn(double t, double period = kDefaultElasticPeriod);
double elasticOut(double t, double period = kDefaultElasticPeriod);
double elasticInOut(double t, double period = kDefaultElasticPeriod);

}  // namespace engine::ease
