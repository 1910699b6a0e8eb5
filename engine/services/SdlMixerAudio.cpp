/*
 * Plays one music track and many effects through SDL2_mixer, remembering for each mixer channel
 * the id and gain it was last given. A start resolves the name to a full path, gets the sound,
 * then plays it; effects take a channel from freeChannel and are later found again by id. When the
 * device did not open, open_ is false, channels_ stays empty and lookups by id find nothing.
 * Whatever starts during a pause is paused at once.
 */
#include "engine/services/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;

bool mixerInUse = false;

// Infinities take the fallback too, not the nearest limit; std::clamp alone would let NaN through.
float clampOr(float value, float lowest, float highest, float fallback) {
  return std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
}

}  // namespace

SdlMixerAudio::SdlMixerAudio() {
  if (mixerInUse) {
    logMessage(LogPriority::Error, "audio", "a mixer is open already; this one stays silent");
    return;
  }
  open_ = openDevice();
  mixerInUse = open_;
  if (open_) channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
}

// On failure audioStarted_ may already be true, so the destructor still shuts the SDL subsystem
// down although open_ stays false. A missing mp3 decoder only warns.
bool SdlMixerAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logMessage(LogPriority::Warn, "audio", "no audio (%s); running silent", SDL_GetError());
    return false;
  }
  audioStarted_ = true;
  if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0)
    logMessage(LogPriority::Warn, "audio", "no mp3 decoder: %s", Mix_GetError());
  // The mixer converts to whatever the device wants, so the chunks stay 16-bit.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    logMessage(LogPriority::Warn, "audio", "cannot open the audio device (%s); running silent",
               Mix_GetError());
    Mix_Quit();
    return false;
  }
  return true;
}

// Channels stop before chunks_ is cleared, and music and chunks go before Mix_CloseAudio, while
// the mixer is still open. An instance that never opened leaves mixerInUse to the one that set it.
SdlMixerAudio::~SdlMixerAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    releaseMusic();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    mixerInUse = false;
  }
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerAudio::resolve(const std::string& path) {
  FileSystem& files = FileSystem::instance();
  if (!files.isFileExist(path)) {
    if (reportedMissing_.insert(path).second)
      logMessage(LogPriority::Error, "audio", "cannot find %s", path.c_str());
    return {};
  }
  return files.fullPathForFilename(path);
}

bool SdlMixerAudio::isMusicPlaying() const {
  return open_ && music_ && Mix_PlayingMusic();
}

// The name is resolved before the open_ check, so a missing file is reported even when silent. A
// missing file halts the current track but keeps it loaded; an undecodable one releases it and is
// not tried again by this mixer. Asking for the track already playing changes nothing, its loop
// setting included.
void SdlMixerAudio::startMusic(const std::string& path, bool loop) {
  const std::string fullPath = resolve(path);
  if (!open_) return;
  if (fullPath.empty()) {
    Mix_HaltMusic();
    return;
  }
  if (fullPath == musicPath_ && music_ && Mix_PlayingMusic()) return;
  if (fullPath != musicPath_) {
    releaseMusic();
    if (undecodableMusic_.count(fullPath)) return;
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) {
      undecodableMusic_.insert(fullPath);
      logMessage(LogPriority::Error, "audio", "cannot decode %s: %s", fullPath.c_str(),
                 Mix_GetError());
      return;
    }
    musicPath_ = fullPath;
  }
  if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
    logMessage(LogPriority::Error, "audio", "cannot play %s: %s", fullPath.c_str(), Mix_GetError());
    return;
  }
  if (isPaused()) Mix_PauseMusic();
}

// The track stays loaded, so starting the same path again replays it without another load.
void SdlMixerAudio::haltMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlMixerAudio::releaseMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicPath_.clear();
}

void SdlMixerAudio::startEffect(SoundId id, const std::string& path, bool loop, float pitch,
                                float pan, float gain) {
  const std::string fullPath = resolve(path);
  if (!open_ || fullPath.empty()) return;
  Mix_Chunk* chunk = chunks_.chunk(fullPath, clampOr(pitch, kLowestPitch, kHighestPitch, 1.0f));
  if (!chunk) return;
  const int channel = freeChannel();
  if (channel < 0) {
    logMessage(LogPriority::Error, "audio", "no channel left for %s", fullPath.c_str());
    return;
  }
  channels_[channel] = {id, clampOr(gain, 0.0f, 1.0f, 1.0f)};
  applyVolume(channel);
  // Full volume on both sides at the centre, the far side fading out towards an edge.
  const float balance = clampOr(pan, -1.0f, 1.0f, 0.0f);
  // A pan of 0.5 gives left 255 * 0.5 = 127.5, rounded to 128, and right 255; a pan of -1 gives
  // 255 and 0.
  const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - balance)));
  const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + balance)));
  Mix_SetPanning(channel, left, right);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    // Forget the id, so that lookups do not match a channel that never started.
    channels_[channel].id = 0;
    logMessage(LogPriority::Error, "audio", "cannot play %s: %s", fullPath.c_str(), Mix_GetError());
    return;
  }
  if (isPaused()) Mix_Pause(channel);
}

// Takes the lowest idle channel; a paused one still counts as playing and is passed over. With all
// 16 busy the mixer is asked for 32 and channel 16 is returned, or -1 if the count did not grow.
int SdlMixerAudio::freeChannel() {
  for (size_t channel = 0; channel < channels_.size(); ++channel) {
    if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
  }
  const int first = channelCount();
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(first * 2)));
  return channelCount() > first ? first : -1;
}

int SdlMixerAudio::findChannel(SoundId id) const {
  // 0 marks a channel that plays nothing of ours.
  if (id == 0) return -1;
  for (size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel].id == id) return static_cast<int>(channel);
  }
  return -1;
}

// A sound that ended by itself leaves its id on the channel until reuse, so the mixer is asked as
// well.
bool SdlMixerAudio::isEffectPlaying(SoundId id) const {
  const int channel = findChannel(id);
  return channel >= 0 && Mix_Playing(channel);
}

void SdlMixerAudio::haltEffect(SoundId id) {
  const int channel = findChannel(id);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[channel].id = 0;
}

void SdlMixerAudio::haltAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Channel& channel : channels_) channel.id = 0;
}

void SdlMixerAudio::pausePlayback() {
  if (!open_) return;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void SdlMixerAudio::resumePlayback() {
  if (!open_) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
  const std::string fullPath = resolve(path);
  if (open_ && !fullPath.empty()) chunks_.chunk(fullPath, 1.0f);
}

void SdlMixerAudio::unloadEffect(const std::string& path) {
  const std::string fullPath = resolve(path);
  if (open_ && !fullPath.empty()) chunks_.remove(fullPath);
}

// A value that is not finite keeps the current volume. Channels already playing change at once;
// when silent, only the number is stored.
void SdlMixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampOr(volume, 0.0f, 1.0f, effectsVolume_);
  for (int channel = 0; channel < channelCount(); ++channel) applyVolume(channel);
}

// A gain of 0.5 at effects volume 0.5 gives 0.25 * 128 = 32.
void SdlMixerAudio::applyVolume(int channel) {
  const float gain = channels_[channel].gain * effectsVolume_;
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace engine
