#include "engine/services/AudioPitch.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr size_t kPaddingFrames = 1024;
}  // namespace

std::vector<uint8_t> changePitch(const uint8_t* samples, size_t length, uint16_t format,
                                 int frequency, int channels, float pitch) {
  std::vector<uint8_t> converted;
  const size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
  if (length == 0 || frameBytes == 0 || frequency < 1 || !std::isfinite(pitch) || pitch <= 0)
    return converted;
  // Taking the samples as recorded at a higher rate and converting them back to the real
  // rate is exactly playing them faster.
  const int sourceRate = static_cast<int>(std::lround(frequency * static_cast<double>(pitch)));
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), sourceRate,
                                               format, static_cast<Uint8>(channels), frequency);
  if (!stream) {
    logMessage(LogPriority::Error, "audio", "cannot change pitch: %s", SDL_GetError());
    return converted;
  }
  // The converter keeps the last few hundred frames back for its filter even when flushed;
  // silence pushed after the sound brings them out, and is cut off again.
  const std::vector<uint8_t> padding(frameBytes * kPaddingFrames *
                                     (1 + static_cast<size_t>(std::ceil(pitch))));
  if (SDL_AudioStreamPut(stream, samples, static_cast<int>(length)) == 0 &&
      SDL_AudioStreamPut(stream, padding.data(), static_cast<int>(padding.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got =
        SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
    const auto frames = static_cast<size_t>(std::lround(length / frameBytes / pitch));
    converted.resize(std::min(got > 0 ? static_cast<size_t>(got) : 0, frames * frameBytes));
  }
  if (converted.empty())
    logMessage(LogPriority::Error, "audio", "cannot change pitch: %s", SDL_GetError());
  SDL_FreeAudioStream(stream);
  return converted;
}

}  // namespace engine
