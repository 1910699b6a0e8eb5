/*
 * Writes the input as a PNG file and reads its size through the full path; the result is ignored.
 */
#include <cstddef>
#include <cstdint>

#include "engine/assets/FileSystem.h"
#include "engine/render/PngSize.h"
#include "fuzz/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = fuzz::writeInputFile("image.png", data, size);
  engine::readPngSize(engine::FileSystem::instance().fullPathForFilename(name));
  return 0;
}
