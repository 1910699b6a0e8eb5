#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bench {

// What one scene cost in its own process, from its creation through a fixed number of frames.
struct SceneRow {
  std::string name;
  double firstFrame = 0;   // milliseconds from creation to the end of the first frame shown
  double frameMedian = 0;  // milliseconds, update and draw with the GPU finished
  double frameP99 = 0;
  double cpu = 0;       // milliseconds of the game thread, the mean of a frame
  double screens = 0;   // pixels shaded, the mean of a frame
  size_t textures = 0;  // in the texture cache when the scene was last shown
  size_t textureBytes = 0;
  long peakRssKilobytes = 0;
  int frames = 0;

  // One line a parent process reads back from the run of one scene.
  std::string toLine() const;
  static std::optional<SceneRow> fromLine(const std::string& line);
  static constexpr const char* kLinePrefix = "scene-row ";
};

}  // namespace bench
