/*
 * Collects frame ranges and key-framed tracks and turns them into JSON on request. track hands out
 * a reference into a deque, which does not move its elements when one is added at the end, so
 * several tracks can be filled side by side. The key overloads differ only in the value's form and
 * meet in addKey.
 */
#include "formats/SceneTimeline.h"

SceneTimeline::Track::Track(std::string nodePath, std::string property)
    : nodePath_(std::move(nodePath)), property_(std::move(property)) {}

// Keys are neither sorted nor checked for repeated frames; the file holds them in the order of the
// calls.
SceneTimeline::Track& SceneTimeline::Track::addKey(int frame, JsonValue value,
                                                   const std::string& ease) {
  JsonValue entry = JsonValue::object();
  entry.set("frame", JsonValue::number(frame));
  entry.set("value", std::move(value));
  // Linear is the unwritten default, so a key without an ease entry stands for it.
  if (ease != "linear") entry.set("ease", JsonValue::text(ease));
  keys_.append(std::move(entry));
  return *this;
}

SceneTimeline::Track& SceneTimeline::Track::key(int frame, double value, const std::string& ease) {
  return addKey(frame, JsonValue::number(value), ease);
}

SceneTimeline::Track& SceneTimeline::Track::key(int frame, double x, double y,
                                                const std::string& ease) {
  return addKey(frame, JsonValue::pair(x, y), ease);
}

// Visibility has no values in between, so no ease is offered and none is written. The image
// overload below does the same.
SceneTimeline::Track& SceneTimeline::Track::key(int frame, bool visible) {
  return addKey(frame, JsonValue::boolean(visible), "linear");
}

SceneTimeline::Track& SceneTimeline::Track::key(int frame, const std::string& image) {
  return addKey(frame, JsonValue::text(image), "linear");
}

JsonValue SceneTimeline::Track::toJson() const {
  JsonValue result = JsonValue::object();
  result.set("node", JsonValue::text(nodePath_));
  result.set("property", JsonValue::text(property_));
  // Stores a copy of the keys, so the track can take more afterwards.
  result.set("keys", keys_);
  return result;
}

// Start and end are stored as given, without a check against each other or the timeline's length.
SceneTimeline& SceneTimeline::animation(const std::string& name, int start, int end) {
  JsonValue entry = JsonValue::object();
  entry.set("name", JsonValue::text(name));
  entry.set("start", JsonValue::number(start));
  entry.set("end", JsonValue::number(end));
  animations_.append(std::move(entry));
  return *this;
}

// Each call adds a new track, even for a node and property that already have one; keep the
// reference to add further keys.
SceneTimeline::Track& SceneTimeline::track(const std::string& nodePath,
                                           const std::string& property) {
  tracks_.emplace_back(nodePath, property);
  return tracks_.back();
}

SceneTimeline& SceneTimeline::length(int lastFrame) {
  length_ = lastFrame;
  return *this;
}

JsonValue SceneTimeline::toJson() const {
  JsonValue result = JsonValue::object();
  result.set("fps", JsonValue::number(fps_));
  // -1 means that no length was set; 0 is a real length and is written.
  if (length_ >= 0) result.set("length", JsonValue::number(length_));
  result.set("animations", animations_);
  JsonValue tracks = JsonValue::array();
  // Tracks are read at this moment, so keys added later appear only in the next call's result.
  for (const Track& track : tracks_) tracks.append(track.toJson());
  result.set("tracks", std::move(tracks));
  return result;
}
