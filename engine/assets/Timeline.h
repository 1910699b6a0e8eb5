#pragma once

#include <functional>
#include <string>

#include "engine/actions/Action.h"

namespace engine {

// The key-frame animation of a scene-editor file. It runs as an action on the file's node
// (it never finishes by itself) and binds its tracks to that node's descendants by name.
// Frames advance with the stepped clock at the file's frames per second.
class Timeline : public Action {
 public:
  // Plays a named animation from its first frame; played once it stays on its last frame.
  // An unknown name is a log line and changes nothing.
  void play(const std::string& animationName, bool loop);
  bool hasAnimation(const std::string& animationName) const;
  // Shows the frame and stops there.
  void gotoFrameAndPause(int frame);
  // Plays the whole timeline from the frame to its end, once or looping.
  void gotoFrameAndPlay(int frame, bool loop);
  void pause();
  void resume();
  bool isPlaying() const;
  int currentFrame() const;
  int startFrame() const;
  int endFrame() const;
  double framesPerSecond() const;
  // Called once each time a played range reaches its last frame (also on every wrap).
  void setLastFrameCallback(std::function<void()> callback);

  bool isDone() const override { return false; }
  void step(double dt) override;
  void startWithTarget(Node* target) override;

 protected:
  Timeline() = default;
};

}  // namespace engine
