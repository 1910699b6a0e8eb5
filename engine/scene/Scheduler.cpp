/*
 * Keeps timers in one list in firing order and again by target, and fires the due ones from
 * update. Removing a timer only marks it; the end of update takes marked timers out of both lists
 * and frees them, which lets callbacks schedule and unschedule while the list is being walked.
 * Pausing is remembered per target as well as per timer, so timers added to a paused target start
 * paused.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>

#include "engine/actions/ActionTime.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const std::string& key, const void* target, bool isUpdate) {
  for (Timer* timer : timersOf(target)) {
    // Marked timers are passed over, so a key can be scheduled anew before its old timer is freed.
    // An update timer has no key and is matched by target alone.
    if (!timer->removed && timer->isUpdate == isUpdate && (isUpdate || timer->key == key))
      return timer;
  }
  return nullptr;
}

void Scheduler::add(Timer* timer) {
  timers_.push_back(timer);
  timersByTarget_[timer->target].push_back(timer);
}

const std::vector<Scheduler::Timer*>& Scheduler::timersOf(const void* target) const {
  static const std::vector<Timer*> kNone;
  const auto it = timersByTarget_.find(target);
  return it == timersByTarget_.end() ? kNone : it->second;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
  if (Timer* existing = find(key, target, false)) {
    // Re-scheduling a key changes its timing, as callers expect.
    existing->interval = interval;
    existing->delay = delay;
    existing->repeat = repeat;
    existing->callback = std::move(callback);
    existing->elapsed = 0;
    existing->timesFired = 0;
    return;
  }
  paused = paused || isTargetPaused(target);
  add(new Timer{std::move(callback), target, key, interval, delay, repeat, 0, 0, paused, false});
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, bool paused) {
  // Only the function is replaced; the timer keeps its place in the firing order and its paused
  // state.
  if (Timer* existing = find({}, target, true)) {
    existing->callback = std::move(callback);
    return;
  }
  paused = paused || isTargetPaused(target);
  add(new Timer{std::move(callback), target, {}, 0, 0, kRepeatForever, 0, 0, paused, true});
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Timer* timer = find(key, target, false)) timer->removed = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
  if (Timer* timer = find({}, target, true)) timer->removed = true;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (Timer* timer : timersOf(target)) timer->removed = true;
  pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
  for (Timer* timer : timers_) timer->removed = true;
  pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return const_cast<Scheduler*>(this)->find(key, target, false) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
  for (Timer* timer : timersOf(target)) timer->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
  // This also starts timers that were scheduled with paused set, not just those stopped by
  // pauseTarget.
  for (Timer* timer : timersOf(target)) timer->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
  return pausedTargets_.contains(target);
}

void Scheduler::update(double dt) {
  updating_ = true;
  // Timers added by callbacks lie beyond this count and wait for the next update. The loop uses
  // indexes because adding one may reallocate the vector.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer* timer = timers_[i];
    if (timer->removed || timer->paused) continue;
    if (timer->isUpdate) {
      // Copy: the callback may reschedule itself and replace the stored function.
      Callback callback = timer->callback;
      callback(static_cast<float>(dt));
      continue;
    }
    timer->elapsed += dt;
    // With delay 1 and interval 0.5 the firings fall due at 1.5, 2.0 and 2.5 seconds, worked out
    // from the start so that late frames do not shift them.
    const double firstAt = timer->delay + timer->interval;
    double nextAt = timer->timesFired == 0
                        ? firstAt
                        : firstAt + timer->interval * static_cast<double>(timer->timesFired);
    // A long frame catches up: a fresh timer with interval 0.1 and a step of 0.25 fires twice. The
    // flags are tested each time, as the callback may remove or pause its own timer.
    while (!timer->removed && !timer->paused && timer->elapsed >= nextAt - kTimeEpsilon) {
      Callback callback = timer->callback;
      ++timer->timesFired;
      // Repeat 0 gives one firing, since 1 > 0. Marking before the call lets the last callback
      // schedule the same key again as a new timer.
      if (timer->repeat != kRepeatForever && timer->timesFired > timer->repeat)
        timer->removed = true;
      callback(static_cast<float>(timer->timesFired == 1 ? timer->elapsed
                                                         : std::max(timer->interval, dt)));
      // An every-frame timer fires once a frame, not to catch up on rounding.
      if (timer->interval <= 0) break;
      nextAt += timer->interval;
    }
  }
  updating_ = false;
  std::erase_if(timers_, [this](Timer* timer) {
    if (!timer->removed) return false;
    const auto own = timersByTarget_.find(timer->target);
    std::erase(own->second, timer);
    // Dropping the empty entry keeps the map from growing with targets that are gone.
    if (own->second.empty()) timersByTarget_.erase(own);
    delete timer;
    return true;
  });
}

}  // namespace engine
