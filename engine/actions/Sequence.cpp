#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"

namespace engine {

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
  return autoreleased(new Sequence(std::move(actions)));
}

Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : IntervalAction(0) {
  double time = 0;
  begins_.push_back(time);
  for (FiniteTimeAction* action : actions) {
    assert(action && "Sequence of a null action");
    actions_.emplace_back(action);
    time += action->duration();
    begins_.push_back(time);
  }
  duration_ = time;
}

void Sequence::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  current_ = 0;
  started_ = 0;
  if (!actions_.empty()) {
    actions_[0]->startWithTarget(target);
    started_ = 1;
  }
}

void Sequence::stop() {
  for (size_t i = 0; i < started_; ++i) actions_[i]->stop();
  started_ = 0;
  IntervalAction::stop();
}

void Sequence::update(double t) {
  if (actions_.empty() || !target_) return;
  const double time = t * duration_;
  // Which action is current follows the time within the sequence; only the first and the
  // last action see an ease overshooting its ends.
  const double timeInside = std::clamp(time, 0.0, duration_);
  // After each update below, an instant may have stopped this sequence (removed the node).
  while (current_ + 1 < actions_.size() && timeInside >= begins_[current_ + 1] - kTimeEpsilon) {
    actions_[current_]->update(1);
    if (!target_) return;
    ++current_;
    if (current_ == started_) {
      actions_[current_]->startWithTarget(target_);
      ++started_;
    }
  }
  while (current_ > 0 && timeInside < begins_[current_] - kTimeEpsilon) {
    actions_[current_]->update(0);
    if (!target_) return;
    --current_;
  }
  actions_[current_]->update(progressOf(current_, time, timeInside));
}

double Sequence::progressOf(size_t index, double time, double timeInside) const {
  const double begin = begins_[index];
  const double end = begins_[index + 1];
  if (end <= begin) return timeInside >= begin - kTimeEpsilon ? 1 : 0;
  return progressBetween(time, begin, end);
}

}  // namespace engine
