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
// scene the frame shows (the scene a fade shows at that moment), with the game thread's CPU
// time and the pixels shaded; for every scene the time from its creation to the end of the
// first frame that shows it, and when that was after the start. Each frame is finished on
// the GPU before it is timed, since a present returns before the GPU has drawn and the player
// waits for the picture. It measures real time even on the stepped game clock. Frames beyond
// the preallocated sample buffer are counted but not timed, so a long run never allocates per
// frame.
class ScenePerformance : public engine::FrameObserver {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();
  // Milliseconds of CPU the calling thread has used.
  using CpuNow = double (*)();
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
    // Update and draw together.
    double frameMedian = 0;
    double frameP99 = 0;
    // Milliseconds of the game thread's CPU, the mean of a frame.
    double cpuMean = 0;
    // Pixels shaded, in screens, the mean of a frame.
    double screensMean = 0;
    // Milliseconds, one for every time the scene was shown, in order.
    std::vector<double> firstFrame;
    // Milliseconds from the start to the end of the first frame that showed the scene, and
    // the settings store's commits by then.
    double firstShownAfterStart = 0;
    uint64_t commitsBeforeShown = 0;
    // In the texture cache at the end of the last frame that showed the scene.
    size_t textures = 0;
    size_t textureBytes = 0;
  };

  // The clock starts now: a scene handed over before any frame (the first, at launch) is
  // timed from here.
  explicit ScenePerformance(Now now = &Clock::now, size_t sampleCapacity = kSampleCapacity,
                            CpuNow cpuNow = &threadCpuMilliseconds);

  static double threadCpuMilliseconds();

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
    float cpuMilliseconds;
    float screens;
  };
  struct Bucket {
    std::string name;
    uint64_t frames = 0;
    std::vector<double> firstFrame;
    double firstShownAfterStart = 0;
    uint64_t commitsBeforeShown = 0;
    size_t textures = 0;
    size_t textureBytes = 0;
  };
  // A handed-over scene not shown yet, and where its clock started.
  struct Pending {
    engine::WeakHandle<engine::Scene> scene;
    Clock::time_point start;
  };

  // The scene the running scene draws now, looking through a fade.
  static engine::Scene* shownScene();
  uint32_t bucketFor(engine::Scene* scene);

  // Waits for the GPU and gives the frame's shaded pixels in screens.
  static float finishDrawing();

  Now now_;
  CpuNow cpuNow_;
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
  Clock::time_point start_;
  Clock::time_point frameStart_;
  double frameCpuStart_ = 0;
  Clock::time_point drawStart_;
  Clock::time_point lastFrameEnd_;
};

}  // namespace runner
