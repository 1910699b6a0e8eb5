#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/FrameObserver.h"
#include "engine/scene/Scene.h"

namespace runner {

// The --profile figures: wall-clock update and draw times of every frame, bucketed by the
// scene the frame shows (the scene a fade shows at that moment), and for every scene the time
// from its creation to the end of the first frame that shows it. It measures real time even
// on the stepped game clock. Frames beyond the preallocated sample buffer are counted but
// not timed, so a long run never allocates per frame.
class ScenePerformance : public engine::FrameObserver {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();
  // About two and a half hours of frames at 30 a second.
  static constexpr size_t kSampleCapacity = size_t{1} << 18;

  struct SceneFigures {
    std::string name;
    uint64_t frames = 0;
    // Frames of this scene that were timed; the figures below are theirs.
    uint64_t timedFrames = 0;
    // Milliseconds; nearest-rank percentiles.
    double updateMedian = 0;
    double updateP99 = 0;
    double drawMedian = 0;
    double drawP99 = 0;
    // Milliseconds, one for every time the scene was shown, in order.
    std::vector<double> firstFrame;
  };

  // The clock starts now: a scene handed over before any frame (the first, at launch) is
  // timed from here.
  explicit ScenePerformance(Now now = &Clock::now, size_t sampleCapacity = kSampleCapacity);

  void frameBegan() override;
  void drawBegan() override;
  void frameEnded() override;
  void sceneHandedOver(engine::Scene* scene) override;

  // Every scene shown so far, in the order it first appeared.
  std::vector<SceneFigures> figures() const;
  // The figures as a table for people, one line a scene.
  std::string report() const;

 private:
  static constexpr uint32_t kNoScene = UINT32_MAX;

  struct Sample {
    uint32_t scene;
    float updateMilliseconds;
    float drawMilliseconds;
  };
  struct Bucket {
    std::string name;
    uint64_t frames = 0;
    std::vector<double> firstFrame;
  };
  // A handed-over scene not shown yet, and where its clock started.
  struct Pending {
    engine::WeakHandle<engine::Scene> scene;
    Clock::time_point start;
  };

  // The scene the running scene draws now, looking through a fade.
  static engine::Scene* shownScene();
  uint32_t bucketFor(engine::Scene* scene);

  Now now_;
  size_t capacity_;
  std::vector<Sample> samples_;
  std::vector<Bucket> buckets_;
  std::vector<Pending> pending_;
  engine::WeakHandle<engine::Scene> lastShown_;
  uint32_t lastShownBucket_ = kNoScene;
  uint32_t frameBucket_ = kNoScene;
  // The pending entry this frame shows for the first time, if any.
  size_t firstShown_ = SIZE_MAX;
  bool inFrame_ = false;
  Clock::time_point frameStart_;
  Clock::time_point drawStart_;
  Clock::time_point lastFrameEnd_;
};

}  // namespace runner
