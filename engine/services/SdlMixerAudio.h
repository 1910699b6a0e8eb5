#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/services/AudioChunkCache.h"
#include "engine/services/AudioPlayer.h"

struct _Mix_Music;

namespace engine {

// The game's audio: SDL2_mixer playing mp3, ogg or wav found through the file system's
// search paths. Without an audio device it runs silent (logged once) and still hands out
// ids. A missing or undecodable file is logged once and plays nothing. One mixer per
// process: a second one made while the first lives stays silent.
class SdlMixerAudio : public AudioPlayer {
 public:
  static constexpr int kInitialChannels = 16;

  SdlMixerAudio();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  bool isSilent() const { return !open_; }
  // Grows when every channel is busy, so that no sound is dropped.
  int channelCount() const { return static_cast<int>(channels_.size()); }
  // Full path of the loaded track; empty when none.
  const std::string& musicPath() const { return musicPath_; }

  bool isMusicPlaying() const override;
  bool isEffectPlaying(SoundId id) const override;
  void preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

 protected:
  void startMusic(const std::string& path, bool loop) override;
  void haltMusic() override;
  void startEffect(SoundId id, const std::string& path, bool loop, float pitch, float pan,
                   float gain) override;
  void haltEffect(SoundId id) override;
  void haltAllEffects() override;
  void pausePlayback() override;
  void resumePlayback() override;

 private:
  // What our side knows of a mixer channel: the mixer itself says whether it still plays.
  struct Channel {
    SoundId id = 0;
    float gain = 1.0f;
  };

  bool openDevice();
  // Empty when the file is missing (logged once per name).
  std::string resolve(const std::string& path);
  void releaseMusic();
  int findChannel(SoundId id) const;
  int freeChannel();
  void applyVolume(int channel);

  bool open_ = false;
  bool audioStarted_ = false;
  std::vector<Channel> channels_;
  AudioChunkCache chunks_;
  _Mix_Music* music_ = nullptr;
  std::string musicPath_;
  float effectsVolume_ = 1.0f;
  std::set<std::string> reportedMissing_;
  std::set<std::string> undecodableMusic_;
};

}  // namespace engine
