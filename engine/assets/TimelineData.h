#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TimelineTrack.h"

namespace engine {

// The timeline of a scene-editor file as read from the document; shared, unchanged, by
// every Timeline made from the file.
struct TimelineData {
  struct Animation {
    std::string name;
    int start = 0;
    int end = 0;
  };

  // object may be null (a file without a timeline gives an empty one); problems are logged
  // and the faulty part skipped.
  static std::shared_ptr<const TimelineData> read(const json_t* object,
                                                  const std::string& fileName);
  const Animation* animation(const std::string& animationName) const;

  std::string fileName;
  double fps = 60;
  // The last frame of the whole timeline.
  int length = 0;
  std::vector<Animation> animations;
  std::vector<TimelineTrack> tracks;
};

}  // namespace engine
