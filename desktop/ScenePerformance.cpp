#include "desktop/ScenePerformance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/SceneManager.h"
#include "engine/scene/TransitionFade.h"

namespace runner {

namespace {

double millisecondsBetween(ScenePerformance::Clock::time_point from,
                           ScenePerformance::Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The smallest value with at least that fraction of the values at or below it.
double nearestRank(std::vector<float>& values, double fraction) {
  if (values.empty()) return 0;
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(rank, 1) - 1);
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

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

ScenePerformance::ScenePerformance(Now now, size_t sampleCapacity)
    : now_(now), capacity_(sampleCapacity), lastFrameEnd_(now()) {
  samples_.reserve(capacity_);
}

void ScenePerformance::frameBegan() {
  inFrame_ = true;
  frameStart_ = now_();
}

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
  const Clock::time_point end = now_();
  if (inFrame_ && frameBucket_ != kNoScene) {
    Bucket& bucket = buckets_[frameBucket_];
    ++bucket.frames;
    if (samples_.size() < capacity_) {
      samples_.push_back({frameBucket_,
                          static_cast<float>(millisecondsBetween(frameStart_, drawStart_)),
                          static_cast<float>(millisecondsBetween(drawStart_, end))});
    }
    if (firstShown_ != SIZE_MAX) {
      bucket.firstFrame.push_back(millisecondsBetween(pending_[firstShown_].start, end));
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(firstShown_));
    }
  }
  firstShown_ = SIZE_MAX;
  frameBucket_ = kNoScene;
  inFrame_ = false;
  lastFrameEnd_ = end;
}

void ScenePerformance::sceneHandedOver(engine::Scene* scene) {
  // Every scene is made just before it is handed over, so the clock starts with the work of
  // the frame that made it, or, between frames (a touch, the launch), after the last frame.
  const Clock::time_point start = inFrame_ ? frameStart_ : lastFrameEnd_;
  std::erase_if(pending_, [](const Pending& entry) { return entry.scene.expired(); });
  pending_.push_back({scene, start});
}

engine::Scene* ScenePerformance::shownScene() {
  engine::Scene* running = engine::SceneManager::instance().runningScene();
  if (auto* fade = dynamic_cast<engine::TransitionFade*>(running)) return fade->shownScene();
  return running;
}

uint32_t ScenePerformance::bucketFor(engine::Scene* scene) {
  if (lastShown_.get() == scene) return lastShownBucket_;
  const auto found = std::find_if(buckets_.begin(), buckets_.end(),
                                  [scene](const Bucket& b) { return b.name == scene->name(); });
  lastShownBucket_ = static_cast<uint32_t>(found - buckets_.begin());
  if (found == buckets_.end()) buckets_.push_back({scene->name(), 0, {}});
  lastShown_ = scene;
  return lastShownBucket_;
}

std::vector<ScenePerformance::SceneFigures> ScenePerformance::figures() const {
  std::vector<SceneFigures> all;
  std::vector<float> update;
  std::vector<float> draw;
  for (uint32_t index = 0; index < buckets_.size(); ++index) {
    update.clear();
    draw.clear();
    for (const Sample& sample : samples_) {
      if (sample.scene != index) continue;
      update.push_back(sample.updateMilliseconds);
      draw.push_back(sample.drawMilliseconds);
    }
    const Bucket& bucket = buckets_[index];
    all.push_back({bucket.name, bucket.frames, update.size(), nearestRank(update, 0.5),
                   nearestRank(update, 0.99), nearestRank(draw, 0.5), nearestRank(draw, 0.99),
                   bucket.firstFrame});
  }
  return all;
}

std::string ScenePerformance::report() const {
  std::string text =
      "profile: wall-clock milliseconds a frame, median and 99th percentile; first frame: from "
      "the scene's creation to the end of the first frame that shows it\n";
  char line[256];
  std::snprintf(line, sizeof line, "%-30s %8s %9s %9s %9s %9s  %s\n", "scene", "frames", "update50",
                "update99", "draw50", "draw99", "first frame");
  text += line;
  for (const SceneFigures& scene : figures()) {
    std::snprintf(line, sizeof line, "%-30s %8llu %9.2f %9.2f %9.2f %9.2f  %s",
                  scene.name.empty() ? "(unnamed)" : scene.name.c_str(),
                  static_cast<unsigned long long>(scene.frames), scene.updateMedian,
                  scene.updateP99, scene.drawMedian, scene.drawP99,
                  firstFrameText(scene.firstFrame).c_str());
    text += line;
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
