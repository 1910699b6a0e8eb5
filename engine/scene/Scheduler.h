#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Timed callbacks and per-frame updates, keyed by (target, key). Interval timers fire on the
// stepped clock to the frame; callbacks may schedule and unschedule from inside an update.
class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // interval 0 fires every frame; repeat is the number of extra firings after the first.
  void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                bool paused, const std::string& key);
  void scheduleUpdate(Callback callback, const void* target, bool paused);
  void unschedule(const std::string& key, const void* target);
  void unscheduleUpdate(const void* target);
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, const void* target) const;
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  void update(double dt);

 private:
  struct Timer {
    Callback callback;
    const void* target;
    std::string key;
    double interval;
    double delay;
    unsigned repeat;
    unsigned timesFired = 0;
    double elapsed = 0;
    bool paused;
    bool isUpdate;
    bool removed = false;
  };
  Timer* find(const std::string& key, const void* target, bool isUpdate);
  void add(Timer* timer);
  // The target's timers, or none.
  const std::vector<Timer*>& timersOf(const void* target) const;

  // In the order they fire.
  std::vector<Timer*> timers_;
  // The same timers by target: every node that leaves the tree looks up its own, and a big tree
  // of nodes with updates (particles) leaves at once.
  std::unordered_map<const void*, std::vector<Timer*>> timersByTarget_;
  // A set: every node that leaves the tree pauses itself, and a big tree leaves at once.
  std::unordered_set<const void*> pausedTargets_;
  bool updating_ = false;
};

}  // namespace engine
