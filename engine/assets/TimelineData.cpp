/*
 * Turns the timeline object of a scene-editor file into the immutable data that playback shares.
 * The frame rate is checked first, then named animations and tracks are read, each faulty entry
 * being logged and dropped while its neighbours stay. The length comes last because its fallback
 * is worked out from the animations and tracks that were kept.
 */
#include "engine/assets/TimelineData.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SceneFileFields.h"

namespace engine {

namespace {

void readAnimations(const SceneFileFields& fields, const std::string& fileName,
                    TimelineData& data) {
  const json_t* animations = fields.array("animations");
  size_t index;
  const json_t* object;
  json_array_foreach(animations, index, object) {
    const char* name = json_string_value(json_object_get(object, "name"));
    // The label is built before the name is checked, so a null name becomes empty text; adding a
    // null pointer to a string would be undefined.
    const SceneFileFields animation(object, fileName,
                                    std::string("animation '") + (name ? name : "") + "'");
    // The fallback of -1 fails the range check below, so an animation without frames is skipped.
    const int start = animation.integer("start", -1);
    const int end = animation.integer("end", -1);
    if (!name || !*name || start < 0 || end < start) {
      animation.report("needs a name and frames 0 <= start <= end; skipped");
      continue;
    }
    data.animations.push_back({name, start, end});
  }
}

void readTracks(const SceneFileFields& fields, const std::string& fileName, TimelineData& data) {
  const json_t* tracks = fields.array("tracks");
  size_t index;
  const json_t* object;
  json_array_foreach(tracks, index, object) {
    if (auto track = TimelineTrack::read(object, fileName)) data.tracks.push_back(*track);
  }
}

}  // namespace

std::shared_ptr<const TimelineData> TimelineData::read(const json_t* object,
                                                       const std::string& fileName) {
  auto data = std::make_shared<TimelineData>();
  data->fileName = fileName;
  if (!object) return data;
  const SceneFileFields fields(object, fileName, "timeline");
  if (!json_is_object(object)) {
    fields.report("not an object; the file has no animations");
    return data;
  }
  const double fps = fields.number("fps", data->fps);
  if (fps > 0) {
    data->fps = fps;
  } else {
    fields.reportInvalid("fps", "a positive number");
  }
  readAnimations(fields, fileName, *data);
  readTracks(fields, fileName, *data);
  double lastFrame = 0;
  // A length that is missing or negative is taken from the latest key or animation end, rounded up
  // so that a fractional key is still reached: a last key at 30.5 gives 31.
  for (const TimelineTrack& track : data->tracks)
    lastFrame = std::max(lastFrame, track.lastFrame());
  for (const Animation& animation : data->animations)
    lastFrame = std::max(lastFrame, static_cast<double>(animation.end));
  data->length = fields.integer("length", static_cast<int>(std::ceil(lastFrame)));
  if (data->length < 0) {
    fields.reportInvalid("length", "a frame of 0 or more");
    data->length = static_cast<int>(std::ceil(lastFrame));
  }
  return data;
}

// The first match wins when two animations share a name. The pointer refers into the vector and
// lives only as long as this data.
const TimelineData::Animation* TimelineData::animation(const std::string& animationName) const {
  for (const Animation& animation : animations) {
    if (animation.name == animationName) return &animation;
  }
  return nullptr;
}

}  // namespace engine
