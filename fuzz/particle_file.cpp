/*
 * Feeds the input to the particle reader as a plist file and, if a system results, runs it for 60
 * updates of 1/30 second, two seconds in all. The pool is drained and the textures removed after
 * each input, even when no system was made.
 */
#include <cstddef>
#include <cstdint>

#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ParticleSystem.h"
#include "fuzz/InputFile.h"

namespace {
constexpr int kFrames = 60;
constexpr float kFrame = 1.0f / 30.0f;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = fuzz::writeInputFile("effect.plist", data, size);
  if (engine::ParticleSystem* system = engine::ParticleSystem::create(file)) {
    system->resetSystem();
    for (int frame = 0; frame < kFrames; ++frame) system->update(kFrame);
  }
  engine::AutoreleasePool::instance().drain();
  engine::TextureCache::instance().removeAllTextures();
  return 0;
}
