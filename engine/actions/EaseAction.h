#pragma once

#include <functional>

#include "engine/actions/Easing.h"
#include "engine/actions/IntervalAction.h"

namespace engine {

// Runs a timed action (a sequence too) with its progress passed through an easing
// curve. The curve may swing the progress back and forth or past its ends.
class EaseAction : public IntervalAction {
 public:
  using Curve = std::function<double(double)>;
  static EaseAction* create(FiniteTimeAction* action, Curve curve);
  // An elastic curve with its period; a period that is not positive is logged and the
  // default used.
  static EaseAction* createElastic(FiniteTimeAction* action, double (*curve)(double, double),
                                   double period);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  EaseAction(FiniteTimeAction* action, Curve curve);
  RefPtr<FiniteTimeAction> action_;
  Curve curve_;
};

// The named eases: EaseSineInOut::create(action) and so on.
template <double (*Curve)(double)>
struct EaseWith {
  static EaseAction* create(FiniteTimeAction* action) { return EaseAction::create(action, Curve); }
};

template <double (*Curve)(double, double)>
struct ElasticEaseWith {
  static EaseAction* create(FiniteTimeAction* action, double period = ease::kDefaultElasticPeriod) {
    return EaseAction::createElastic(action, Curve, period);
  }
};

using EaseSineIn = EaseWith<ease::sineIn>;
using EaseSineOut = EaseWith<ease::sineOut>;
using EaseSineInOut = EaseWith<ease::sineInOut>;
using EaseCubicActionIn = EaseWith<ease::cubicIn>;
using EaseCubicActionOut = EaseWith<ease::cubicOut>;
using EaseCubicActionInOut = EaseWith<ease::cubicInOut>;
using EaseExponentialIn = EaseWith<ease::exponentialIn>;
using EaseExponentialOut = EaseWith<ease::exponentialOut>;
using EaseExponentialInOut = EaseWith<ease::exponentialInOut>;
using EaseCircleActionIn = EaseWith<ease::circleIn>;
using EaseCircleActionOut = EaseWith<ease::circleOut>;
using EaseCircleActionInOut = EaseWith<ease::circleInOut>;
using EaseBounceIn = EaseWith<ease::bounceIn>;
using EaseBounceOut = EaseWith<ease::bounceOut>;
using EaseBounceInOut = EaseWith<ease::bounceInOut>;
using EaseElasticIn = ElasticEaseWith<ease::elasticIn>;
using EaseElasticOut = ElasticEaseWith<ease::elasticOut>;
using EaseElasticInOut = ElasticEaseWith<ease::elasticInOut>;

}  // namespace engine
