#pragma once

#include <deque>
#include <string>

#include "formats/JsonValue.h"

// The timeline of a scene-editor file: named frame ranges and key-framed property tracks.
class SceneTimeline {
 public:
  // Keys of one property of one node; the ease is that of the segment starting at the key.
  class Track {
   public:
    Track(std::string nodePath, std::string property);
    Track& key(int frame, double value, const std::string& ease = "linear");
    Track& key(int frame, double x, double y, const std::string& ease = "linear");
    Track& key(int frame, bool visible);
    Track& key(int frame, const std::string& image);
    JsonValue toJson() const;

   private:
    Track& addKey(int frame, JsonValue value, const std::string& ease);

    std::string nodePath_;
    std::string property_;
    JsonValue keys_ = JsonValue::array();
  };

  explicit SceneTimeline(int fps = 60) : fps_(fps) {}
  SceneTimeline& animation(const std::string& name, int start, int end);
  // The new track lives as long as the timeline; add its keys through the reference.
  Track& track(const std::string& nodePath, const std::string& property);
  SceneTimeline& length(int lastFrame);
  JsonValue toJson() const;

 private:
  int fps_;
  int length_ = -1;
  JsonValue animations_ = JsonValue::array();
  std::deque<Track> tracks_;
};
