#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class TimelineTrack;
struct TimelineData;

// The key-frame animation of a scene-editor file. It runs as an action on the file's node
// (it never finishes by itself) and binds its tracks to that node's descendants by name.
// Frames advance with the stepped clock at the file's frames per second.
class Timeline : public Action {
 public:
  // SceneFileLoader::createTimeline makes these from files.
  static Timeline* create(std::shared_ptr<const TimelineData> data);

  // Plays a named animation from its first frame; played once it stays on its last frame.
  // An unknown name is a log line and changes nothing.
  void play(const std::string& animationName, bool loop);
  bool hasAnimation(const std::string& animationName) const;
  // Shows the frame (every track, as the editor shows it) and stops there; resume plays on
  // to the end of the timeline.
  void gotoFrameAndPause(int frame);
  // Plays the whole timeline from the frame to its end, once or looping back to frame 0.
  void gotoFrameAndPlay(int frame, bool loop);
  void pause();
  void resume();
  bool isPlaying() const;
  int currentFrame() const;
  int startFrame() const;
  int endFrame() const;
  double framesPerSecond() const;
  // The scene-editor file the timeline was read from.
  const std::string& fileName() const;
  // Called once each time a played range reaches its last frame (also on every wrap).
  void setLastFrameCallback(std::function<void()> callback);

  bool isDone() const override { return false; }
  void step(double dt) override;
  void startWithTarget(Node* target) override;
  void stop() override;

 protected:
  Timeline() = default;

 private:
  struct Binding {
    const TimelineTrack* track;
    WeakHandle<Node> node;
    // Whether the range being played moves this track.
    bool inRange;
    size_t shownKey;
  };

  void bind();
  // wholePose moves every track; otherwise only those with keys reaching into the range.
  void startRange(int start, int end, double position, bool loop, bool playing, bool wholePose);
  void markRange();
  void applyPosition();
  int clampedFrame(int frame) const;

  std::shared_ptr<const TimelineData> data_;
  std::vector<Binding> bindings_;
  std::function<void()> lastFrameCallback_;
  int rangeStart_ = 0;
  int rangeEnd_ = 0;
  // In frames, fractional between whole frames.
  double position_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool wholePose_ = false;
  // Nothing has been played or shown yet, so binding to a node leaves it as it is.
  bool shown_ = false;
  bool reachedEnd_ = false;
  // The frame loop's frame in which the range started: a range started while actions are
  // being stepped waits for the next frame, wherever this timeline is in the step order.
  uint64_t startedInFrame_ = 0;
};

}  // namespace engine
