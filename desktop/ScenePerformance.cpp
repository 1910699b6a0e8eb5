/*
 * Times frames through the observer callbacks and sums them up per scene name. In a frame the
 * order is frameBegan, drawBegan, frameEnded: the first two take time stamps, drawBegan also picks
 * the bucket and any scene shown for the first time, and frameEnded stores the sample.
 * sceneHandedOver may come inside a frame or between two, and leaves a pending entry that waits
 * for the scene's first frame. Percentiles and means are worked out only when figures or report is
 * called.
 */
#include "desktop/ScenePerformance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "engine/assets/TextureCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/View.h"
#include "engine/services/KeyValueStore.h"

namespace runner {

namespace {

double millisecondsBetween(ScenePerformance::Clock::time_point from,
                           ScenePerformance::Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The smallest value with at least that fraction of the values at or below it.
double nearestRank(std::vector<float>& values, double fraction) {
  if (values.empty()) return 0;
  // For 5 values, 0.5 gives ceil(2.5) = 3, so index 2, the middle one; 0.99 gives ceil(4.95) = 5,
  // so index 4, the largest. The max with 1 keeps a fraction of 0 from going below index 0.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(rank, 1) - 1);
  // Reorders the caller's vector instead of sorting it fully. A second percentile of the same
  // vector still comes out right, as it does not depend on the order.
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

double meanOf(const std::vector<float>& values) {
  if (values.empty()) return 0;
  // The 0.0 makes the sum a double; with a float start, many small samples would lose precision.
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Times of 12.5, 8 and 20 give "12.5 (shown 3 times, longest 20.0)".
std::string firstFrameText(const std::vector<double>& times) {
  if (times.empty()) return "-";
  char text[96];
  if (times.size() == 1) {
    std::snprintf(text, sizeof text, "%.1f", times.front());
  } else {
    std::snprintf(text, sizeof text, "%.1f (shown %zu times, longest %.1f)", times.front(),
                  times.size(), *std::max_element(times.begin(), times.end()));
  }
  return text;
}

}  // namespace

// The clock is read once, so start_ and lastFrameEnd_ agree; lastFrameEnd_ copies start_ and
// relies on being declared after it.
ScenePerformance::ScenePerformance(Now now, size_t sampleCapacity, CpuNow cpuNow)
    : now_(now), cpuNow_(cpuNow), capacity_(sampleCapacity), start_(now()), lastFrameEnd_(start_) {
  samples_.reserve(capacity_);
}

// Counts the calling thread only, so both readings of a frame must come from the same thread. 2 s
// and 500000 ns give 2000.5.
double ScenePerformance::threadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void ScenePerformance::frameBegan() {
  inFrame_ = true;
  frameStart_ = now_();
  frameCpuStart_ = cpuNow_();
}

float ScenePerformance::finishDrawing() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  engine::RenderDevice* device = manager.view() ? manager.view()->renderDevice() : nullptr;
  if (!device) return 0;
  // Blocks until the GPU is done, so the caller must read the end time after this, not before.
  device->finish();
  const engine::Size screen = device->outputSize();
  const double pixels = static_cast<double>(screen.width) * static_cast<double>(screen.height);
  // On a 640x960 output, 1228800 shaded pixels give 2 screens. An output without area gives 0
  // instead of a division by zero.
  return pixels > 0 ? static_cast<float>(manager.renderer().stats().shadedPixels / pixels) : 0;
}

// The time is taken first, so the lookups below count as drawing and not as update.
void ScenePerformance::drawBegan() {
  drawStart_ = now_();
  engine::Scene* shown = shownScene();
  frameBucket_ = shown ? bucketFor(shown) : kNoScene;
  firstShown_ = SIZE_MAX;
  for (size_t i = 0; shown && i < pending_.size(); ++i) {
    if (pending_[i].scene.get() == shown) firstShown_ = i;
  }
}

void ScenePerformance::frameEnded() {
  // Comes before the end time is read, so that waiting for the GPU is part of the draw time.
  const float screens = inFrame_ ? finishDrawing() : 0;
  const Clock::time_point end = now_();
  if (inFrame_ && frameBucket_ != kNoScene) {
    Bucket& bucket = buckets_[frameBucket_];
    ++bucket.frames;
    const engine::TextureCache& cache = engine::TextureCache::instance();
    bucket.textures = cache.size();
    bucket.textureBytes = cache.bytesHeld();
    // The frame was counted above in any case; only the timings stop when the buffer is full.
    // Staying within the reserved capacity means push_back never reallocates.
    if (samples_.size() < capacity_) {
      samples_.push_back({frameBucket_,
                          static_cast<float>(millisecondsBetween(frameStart_, drawStart_)),
                          static_cast<float>(millisecondsBetween(drawStart_, end)),
                          static_cast<float>(cpuNow_() - frameCpuStart_), screens});
    }
    if (firstShown_ != SIZE_MAX) {
      // Empty only at the first showing under this name, so later showings leave these two figures
      // alone.
      if (bucket.firstFrame.empty()) {
        bucket.firstShownAfterStart = millisecondsBetween(start_, end);
        bucket.commitsBeforeShown = engine::KeyValueStore::instance().commitCount();
      }
      bucket.firstFrame.push_back(millisecondsBetween(pending_[firstShown_].start, end));
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(firstShown_));
    }
  }
  // Cleared so that a frameEnded without a new frameBegan records nothing and only moves
  // lastFrameEnd_.
  firstShown_ = SIZE_MAX;
  frameBucket_ = kNoScene;
  inFrame_ = false;
  lastFrameEnd_ = end;
}

void ScenePerformance::sceneHandedOver(engine::Scene* scene) {
  // Every scene is made just before it is handed over, so the clock starts with the work of
  // the frame that made it, or, between frames (a touch, the launch), after the last frame.
  const Clock::time_point start = inFrame_ ? frameStart_ : lastFrameEnd_;
  // Scenes destroyed before they were ever shown would otherwise stay in the list.
  std::erase_if(pending_, [](const Pending& entry) { return entry.scene.expired(); });
  pending_.push_back({scene, start});
}

engine::Scene* ScenePerformance::shownScene() {
  engine::Scene* running = engine::SceneManager::instance().runningScene();
  if (auto* fade = dynamic_cast<engine::TransitionFade*>(running)) return fade->shownScene();
  return running;
}

// Buckets go by name, so two scene objects with the same name share one. The last scene is
// remembered, which spares the name search while the same scene stays on screen.
uint32_t ScenePerformance::bucketFor(engine::Scene* scene) {
  if (lastShown_.get() == scene) return lastShownBucket_;
  const auto found = std::find_if(buckets_.begin(), buckets_.end(),
                                  [scene](const Bucket& b) { return b.name == scene->name(); });
  // The index is taken before push_back, which may invalidate found. With 3 buckets and no match
  // it is 3, the place the new one gets.
  lastShownBucket_ = static_cast<uint32_t>(found - buckets_.begin());
  if (found == buckets_.end()) buckets_.push_back({scene->name(), 0, {}, 0, 0, 0, 0});
  lastShown_ = scene;
  return lastShownBucket_;
}

std::vector<ScenePerformance::SceneFigures> ScenePerformance::figures() const {
  std::vector<SceneFigures> all;
  std::vector<float> update, draw, frame, cpu, screens;
  for (uint32_t index = 0; index < buckets_.size(); ++index) {
    for (auto* values : {&update, &draw, &frame, &cpu, &screens}) values->clear();
    for (const Sample& sample : samples_) {
      // Samples refer to buckets by index, so buckets_ may only ever grow at its end.
      if (sample.scene != index) continue;
      update.push_back(sample.updateMilliseconds);
      draw.push_back(sample.drawMilliseconds);
      // Summed per frame, since medians do not add up: updates 1, 2, 9 with draws 9, 1, 1 have
      // medians 2 and 1, but the frames 10, 3, 10 have median 10.
      frame.push_back(sample.updateMilliseconds + sample.drawMilliseconds);
      cpu.push_back(sample.cpuMilliseconds);
      screens.push_back(sample.screens);
    }
    const Bucket& bucket = buckets_[index];
    // Filled by position, so the order must follow the fields of SceneFigures.
    all.push_back({bucket.name, bucket.frames, update.size(), nearestRank(update, 0.5),
                   nearestRank(update, 0.99), nearestRank(draw, 0.5), nearestRank(draw, 0.99),
                   nearestRank(frame, 0.5), nearestRank(frame, 0.99), meanOf(cpu), meanOf(screens),
                   bucket.firstFrame, bucket.firstShownAfterStart, bucket.commitsBeforeShown,
                   bucket.textures, bucket.textureBytes});
  }
  return all;
}

std::string ScenePerformance::report() const {
  std::string text =
      "profile: wall-clock milliseconds a frame (drawing finished on the GPU), median and 99th "
      "percentile; cpu: the game thread's milliseconds a frame; screens: pixels shaded a frame; "
      "first frame: from the scene's creation to the end of the first frame that shows it; "
      "shown at: milliseconds after the start, with the store's commits by then\n";
  char line[320];
  std::snprintf(line, sizeof line, "%-30s %8s %9s %9s %9s %9s %9s %9s %6s %7s %9s %7s  %s\n",
                "scene", "frames", "update50", "update99", "draw50", "draw99", "frame50", "frame99",
                "cpu", "screens", "shown at", "commits", "first frame");
  text += line;
  for (const SceneFigures& scene : figures()) {
    // snprintf cuts a row that is too long for the buffer; the line break is added separately
    // below, so it is kept even then.
    std::snprintf(line, sizeof line,
                  "%-30s %8llu %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %6.2f %7.2f %9.1f %7llu  %s",
                  scene.name.empty() ? "(unnamed)" : scene.name.c_str(),
                  static_cast<unsigned long long>(scene.frames), scene.updateMedian,
                  scene.updateP99, scene.drawMedian, scene.drawP99, scene.frameMedian,
                  scene.frameP99, scene.cpuMean, scene.screensMean, scene.firstShownAfterStart,
                  static_cast<unsigned long long>(scene.commitsBeforeShown),
                  firstFrameText(scene.firstFrame).c_str());
    text += line;
    // The figures in the row then cover only the timed frames, so their number is printed beside
    // the full count.
    if (scene.timedFrames < scene.frames) {
      std::snprintf(line, sizeof line, "  (%llu of them timed: the sample buffer filled up)",
                    static_cast<unsigned long long>(scene.timedFrames));
      text += line;
    }
    text += '\n';
  }
  return text;
}

}  // namespace runner
