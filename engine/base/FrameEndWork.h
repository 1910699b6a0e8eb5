#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work of the game-loop thread that waits for the end of the current frame (the settings
// store's one commit a frame): the scene manager runs it after drawing, and at once while its
// loop is stopped, since no frame may follow. One per process.
class FrameEndWork {
 public:
  static FrameEndWork& instance();

  // Game-loop thread.
  void add(std::function<void()> work);
  // Runs what waits; what that work adds in turn waits for the next frame's end.
  void run();
  // While set (the loop stopped), work runs as it is added.
  void setRunAtOnce(bool atOnce) { runAtOnce_ = atOnce; }

 private:
  FrameEndWork() = default;

  std::vector<std::function<void()>> work_;
  bool runAtOnce_ = false;
};

}  // namespace engine
