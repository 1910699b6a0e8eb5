#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formats/SceneTimeline.h"

// Key-frame helpers for the character rigs. Every animation gets its own tracks with keys
// inside its own frame range, so playing one never moves what another one animates.
namespace rig {

inline constexpr const char* kSmooth = "sineInOut";

// A key's ease shapes the way from it to the next key.
struct Key {
  int frame;
  double value;
  const char* ease = kSmooth;
};
struct PairKey {
  int frame;
  double x, y;
  const char* ease = kSmooth;
};

void scalar(SceneTimeline& timeline, const std::string& path, const std::string& property,
            const std::vector<Key>& keys);
void pair(SceneTimeline& timeline, const std::string& path, const std::string& property,
          const std::vector<PairKey>& keys);
// Swings of +-amplitude around rest, evenly spread over the range, back at rest at the end.
std::vector<Key> swing(int start, int end, double rest, double amplitude, int cycles);
// Closed-eye pictures shown for a moment at each blink frame, hidden at both ends.
void blink(SceneTimeline& timeline, const std::vector<std::string>& lidPaths, int start, int end,
           const std::vector<int>& blinkFrames);
// A sprite's picture changing at the given frames.
void pictures(SceneTimeline& timeline, const std::string& path,
              const std::vector<std::pair<int, std::string>>& keys);

}  // namespace rig
