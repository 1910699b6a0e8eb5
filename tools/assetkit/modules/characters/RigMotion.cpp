/*
 * Turns plain key lists into keys on a SceneTimeline track, found by path and property. The swing
 * keys are only computed, for the caller to pass on, while a blink builds its list and writes it
 * too. Keys reach the track in list order; nothing here sorts them.
 */
#include "modules/characters/RigMotion.h"

namespace rig {

void scalar(SceneTimeline& timeline, const std::string& path, const std::string& property,
            const std::vector<Key>& keys) {
  SceneTimeline::Track& track = timeline.track(path, property);
  for (const Key& key : keys) track.key(key.frame, key.value, key.ease);
}

void pair(SceneTimeline& timeline, const std::string& path, const std::string& property,
          const std::vector<PairKey>& keys) {
  SceneTimeline::Track& track = timeline.track(path, property);
  for (const PairKey& key : keys) track.key(key.frame, key.x, key.y, key.ease);
}

// One cycle is four quarters: up, rest, down, rest. swing(0, 40, 5, 10, 1) gives 5, 15, 5, -5, 5
// at frames 0, 10, 20, 30, 40. With fewer frames than quarters, integer division repeats a frame.
std::vector<Key> swing(int start, int end, double rest, double amplitude, int cycles) {
  std::vector<Key> keys{{start, rest}};
  const int quarters = cycles * 4;
  for (int i = 1; i < quarters; ++i) {
    const int frame = start + (end - start) * i / quarters;
    const double offset = i % 2 == 0 ? 0 : (i % 4 == 1 ? amplitude : -amplitude);
    keys.push_back({frame, rest + offset});
  }
  keys.push_back({end, rest});
  return keys;
}

void blink(SceneTimeline& timeline, const std::vector<std::string>& lidPaths, int start, int end,
           const std::vector<int>& blinkFrames) {
  constexpr const char* kLinear = "linear";
  std::vector<Key> keys{{start, 0, kLinear}};
  // Each blink fills nine frames, so ascending keys need blink frames at least 9 apart and the
  // last at least 9 before end.
  for (int frame : blinkFrames) {
    keys.push_back({frame, 0, kLinear});
    keys.push_back({frame + 2, 255, kLinear});
    keys.push_back({frame + 7, 255, kLinear});
    keys.push_back({frame + 9, 0, kLinear});
  }
  keys.push_back({end, 0, kLinear});
  for (const std::string& path : lidPaths) scalar(timeline, path, "opacity", keys);
}

void pictures(SceneTimeline& timeline, const std::string& path,
              const std::vector<std::pair<int, std::string>>& keys) {
  SceneTimeline::Track& track = timeline.track(path, "image");
  for (const auto& [frame, image] : keys) track.key(frame, image);
}

}  // namespace rig
