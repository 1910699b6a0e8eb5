#pragma once

#include <string>

// The game's sound operations, inherited by every scene (next to the animation helpers).
// They play through the engine's audio player; the two mute keys are read on every call
// though nothing writes them.
class Music {
 public:
  void playbackGroundMusic(const std::string& path);
  void stopbackGroundMusic();
  // 0 only when effects are muted.
  unsigned int playEffect(const std::string& path, bool loop);
  void stopEffect(unsigned int effectId);
  void stopAllEffect();
};
