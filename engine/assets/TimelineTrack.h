#pragma once

#include <jansson.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

// One animated property of one node of a scene-editor file: key frames sorted by frame,
// interpolated with each key's ease (numbers and pairs) or switched at the keys (visibility
// and images).
class TimelineTrack {
 public:
  enum class Property { Position, Scale, Rotation, Opacity, Visible, Image };
  using Ease = double (*)(double);

  struct Key {
    double frame = 0;
    // Numbers use x; pairs use x and y; visibility is x != 0.
    double x = 0;
    double y = 0;
    std::string image;
    Ease ease = nullptr;
  };

  // Empty, with a log line, when the object names no known property or holds no valid key.
  static std::optional<TimelineTrack> read(const json_t* object, const std::string& fileName);

  const std::string& nodePath() const { return nodePath_; }
  Property property() const { return property_; }
  double firstFrame() const { return keys_.front().frame; }
  double lastFrame() const { return keys_.back().frame; }

  // Puts the value at the frame on the node. shownKey remembers which image key a sprite
  // shows, so that its texture is set only when the key changes; npos before the first.
  void apply(Node* node, double frame, size_t& shownKey) const;

 private:
  TimelineTrack() = default;
  // The key in force at the frame: the last at or before it, the first before any.
  size_t keyAt(double frame) const;
  // x and y between the keys around the frame.
  std::pair<double, double> interpolated(double frame) const;

  std::string nodePath_;
  Property property_ = Property::Position;
  std::vector<Key> keys_;
};

}  // namespace engine
