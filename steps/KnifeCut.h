#pragma once

#include <functional>
#include <span>

#include "engine/base/Vec2.h"
#include "steps/StageProgress.h"

namespace engine {
class Sprite;
}  // namespace engine

// A knife laid on the board that cuts in taps: each tap rocks it twice, chops with its sound
// and a spray of pieces, shows what the cut leaves, and moves it on to the next cut. A tap
// while the knife still rocks does nothing, so the cuts come strictly one after another.
class KnifeCut {
 public:
  static constexpr float kPulseTime = 0.4f;

  struct Plan {
    const char* chopSound;
    // Where the knife waits for each cut after the first.
    std::span<const engine::Vec2> nextPlaces;
  };
  // Called with the cut's number, 0 first, once its chop has been made.
  using Reveal = std::function<void(int cut)>;

  explicit KnifeCut(const Plan& plan) : plan_(plan) {}

  // The knife waits for its first cut; after the last one, done.
  void begin(engine::Sprite* knife, const StageProgress& stages, Reveal reveal,
             std::function<void()> done);
  // A tap on the waiting knife cuts.
  void tap(engine::Vec2 point);

  int cutsMade() const { return cutsMade_; }
  bool waitsForCut() const { return waiting_; }
  int cuts() const { return static_cast<int>(plan_.nextPlaces.size()) + 1; }

 private:
  void cut();
  void afterCut();
  void wait();

  const Plan& plan_;
  engine::Sprite* knife_ = nullptr;
  StageProgress stages_;
  Reveal reveal_;
  std::function<void()> done_;
  int cutsMade_ = 0;
  bool waiting_ = false;
};
