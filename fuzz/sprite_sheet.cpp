/*
 * Loads the input as a sprite sheet, then removes its frames by file name and finally all that
 * remain. Pool and textures are emptied last, so that one input leaves nothing cached for the
 * next.
 */
#include <cstddef>
#include <cstdint>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
  const std::string sheet = fuzz::writeInputFile("sheet.plist", data, size);
  frames.addSpriteFramesWithFile(sheet);
  frames.removeSpriteFramesFromFile(sheet);
  frames.removeSpriteFrames();
  engine::AutoreleasePool::instance().drain();
  engine::TextureCache::instance().removeAllTextures();
  return 0;
}
