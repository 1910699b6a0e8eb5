/*
 * Plays keyframe tracks on a node tree, measuring time as a fractional frame position. Starting on
 * a target resolves each track's path to a node; choosing a range marks the tracks that take part
 * and shows the first pose at once. Each step then advances the position, wraps or stops it at the
 * end of the range, and writes it to the bound nodes. A range may be chosen before the timeline
 * runs: it is remembered, and its pose is applied once the target is known.
 */
#include "engine/assets/Timeline.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/assets/TimelineData.h"
#include "engine/assets/TimelineTrack.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

constexpr size_t kNoKey = static_cast<size_t>(-1);

// A step of 1/30 s at 24 fps is 0.8 frames, which binary floating point cannot hold: sums
// of steps within this margin of a whole frame are put on it, so that a range reaches its
// end on the step that should reach it and long loops never drift.
constexpr double kFrameSnap = 1e-6;

// With a margin of 1e-6, 3.9999999 becomes 4 while 3.999 stays as it is.
double snapped(double position) {
  const double whole = std::round(position);
  return std::abs(position - whole) < kFrameSnap ? whole : position;
}

// Empty steps ("a//b", a leading "/") are ignored; an empty path is the root.
Node* findByPath(Node* root, std::string_view path) {
  // "body/arm" looks for "body" under the root and then "arm" under that node. The first name not
  // found makes node null and ends the loop.
  Node* node = root;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (!name.empty()) node = node->childByName(name);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

uint64_t currentFrameCount() {
  return SceneManager::instance().frameCount();
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
  assert(data && "Timeline::create needs the data of a timeline");
  auto* timeline = new Timeline();
  timeline->data_ = std::move(data);
  // Until a range is chosen, the end is that of the whole timeline.
  timeline->rangeEnd_ = timeline->data_->length;
  return autoreleased(timeline);
}

const std::string& Timeline::fileName() const {
  return data_->fileName;
}

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // bind searches from target_, so the base class must have received the target first.
  bind();
  if (shown_) applyPosition();
}

void Timeline::stop() {
  bindings_.clear();
  Action::stop();
}

void Timeline::bind() {
  bindings_.clear();
  // Several tracks often share one node, so a path that fails is logged once per bind and not once
  // per track.
  std::set<std::string_view> reported;
  for (const TimelineTrack& track : data_->tracks) {
    Node* node = findByPath(target_, track.nodePath());
    const bool notSprite =
        node && track.property() == TimelineTrack::Property::Image && !dynamic_cast<Sprite*>(node);
    if (!node || notSprite) {
      if (reported.insert(track.nodePath()).second)
        logMessage(LogPriority::Warn, "scene-file", "%s: %s '%s'; its tracks are skipped",
                   data_->fileName.c_str(), node ? "image track on the non-sprite" : "no node",
                   track.nodePath().c_str());
      continue;
    }
    // The binding points into data_->tracks, which stays alive because this timeline shares
    // ownership of the data.
    bindings_.push_back({&track, node, false, kNoKey});
  }
  // New bindings start outside the range, so without this call a range chosen before the start
  // would move nothing.
  markRange();
}

void Timeline::markRange() {
  for (Binding& binding : bindings_) {
    // Tracks are used when their keys overlap the range, ends included: for 10..20, keys at 5..10
    // take part and keys at 5..8 do not, leaving their node as it is. wholePose_ takes every
    // track.
    binding.inRange = wholePose_ || (binding.track->firstFrame() <= rangeEnd_ &&
                                     binding.track->lastFrame() >= rangeStart_);
    binding.shownKey = kNoKey;
  }
}

void Timeline::startRange(int start, int end, double position, bool loop, bool playing,
                          bool wholePose) {
  rangeStart_ = start;
  rangeEnd_ = end;
  position_ = position;
  loop_ = loop;
  playing_ = playing;
  wholePose_ = wholePose;
  shown_ = true;
  reachedEnd_ = false;
  // Remembered so that step skips the current frame and the first pose is not advanced in the
  // frame that set it.
  startedInFrame_ = currentFrameCount();
  markRange();
  applyPosition();
}

void Timeline::applyPosition() {
  for (Binding& binding : bindings_) {
    if (!binding.inRange) continue;
    // The node pointer can be null by now, in which case the track is passed over.
    if (Node* node = binding.node.get()) binding.track->apply(node, position_, binding.shownKey);
  }
}

void Timeline::step(double dt) {
  if (!playing_ || !target_ || startedInFrame_ == currentFrameCount()) return;
  double next = snapped(position_ + dt * data_->fps);
  // reachedEnd_ makes the callback fire once per arrival. A loop that lands exactly on its end
  // shows that frame, and the next step wraps without a second call.
  const bool arrives = next >= rangeEnd_ && !reachedEnd_;
  if (next >= rangeEnd_) {
    reachedEnd_ = true;
    const int period = rangeEnd_ - rangeStart_;
    if (loop_ && period > 0 && next > rangeEnd_) {
      // The time past the end carries on from the start, so loops keep their pace.
      next = snapped(rangeStart_ + std::fmod(next - rangeEnd_, period));
      reachedEnd_ = false;
    } else {
      next = rangeEnd_;
      // A loop that lands exactly on the end, or has no length, keeps playing; a single run stops
      // here.
      playing_ = loop_;
    }
  }
  position_ = next;
  applyPosition();
  if (arrives && lastFrameCallback_) {
    // A copy: the callback may replace itself.
    const std::function<void()> callback = lastFrameCallback_;
    // Called last, when the position and the nodes are settled, so a range started inside the
    // callback is not overwritten by this step.
    callback();
  }
}

void Timeline::play(const std::string& animationName, bool loop) {
  const TimelineData::Animation* animation = data_->animation(animationName);
  if (!animation) {
    logMessage(LogPriority::Warn, "scene-file", "%s has no animation '%s'", data_->fileName.c_str(),
               animationName.c_str());
    // An unknown name leaves the current range and playback as they were.
    return;
  }
  startRange(animation->start, animation->end, animation->start, loop, true, false);
}

bool Timeline::hasAnimation(const std::string& animationName) const {
  return data_->animation(animationName) != nullptr;
}

int Timeline::clampedFrame(int frame) const {
  const int clamped = std::clamp(frame, 0, data_->length);
  if (clamped != frame)
    logMessage(LogPriority::Warn, "scene-file", "%s: frame %d is outside 0..%d; %d is used",
               data_->fileName.c_str(), frame, data_->length, clamped);
  return clamped;
}

void Timeline::gotoFrameAndPause(int frame) {
  // The whole pose is requested, so a jump to a frame writes every bound track.
  startRange(0, data_->length, clampedFrame(frame), false, false, true);
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) {
  startRange(0, data_->length, clampedFrame(frame), loop, true, false);
}

void Timeline::pause() {
  playing_ = false;
}

void Timeline::resume() {
  // A range played once and ended stays ended.
  if (!shown_ || (reachedEnd_ && !loop_)) return;
  playing_ = true;
  // The frame of the resume is skipped as well, so time starts to count from the next one.
  startedInFrame_ = currentFrameCount();
}

bool Timeline::isPlaying() const {
  return playing_;
}

int Timeline::currentFrame() const {
  // Rounded down: at position 3.8, frame 3 is reported.
  return static_cast<int>(std::floor(position_));
}

int Timeline::startFrame() const {
  return rangeStart_;
}

int Timeline::endFrame() const {
  return rangeEnd_;
}

double Timeline::framesPerSecond() const {
  return data_->fps;
}

void Timeline::setLastFrameCallback(std::function<void()> callback) {
  lastFrameCallback_ = std::move(callback);
}

}  // namespace engine
