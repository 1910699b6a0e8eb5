/*
 * Writes each input into a temporary folder that is created once per process and set as the file
 * system's only search path. The cache is purged after each write because the same name can return
 * with new content.
 */
#include "fuzz/InputFile.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/FileSystem.h"

namespace fuzz {

namespace {

const std::string& inputFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/fuzz-input-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    engine::FileSystem::instance().setSearchPaths({pattern});
    return pattern + "/";
  }();
  return folder;
}

}  // namespace

std::string writeInputFile(const char* name, const uint8_t* data, size_t size) {
  std::ofstream(inputFolder() + name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::FileSystem::instance().purgeCache();
  return name;
}

}  // namespace fuzz
