/*
 * Resolves a name found inside a data file by trying the folder of that data file first and the
 * search paths second. An empty result from the first attempt means "not beside the owner",
 * whatever the reason, and makes the caller fall back to the unchanged name.
 */
#include "engine/assets/SiblingPath.h"

#include <filesystem>

#include "engine/assets/FileSystem.h"

namespace engine {

namespace {

std::string besideOwner(const std::string& ownerFile, const std::string& name) {
  if (name.empty() || name.front() == '/') return {};
  FileSystem& files = FileSystem::instance();
  if (!files.isFileExist(ownerFile)) return {};
  // Absolute, so that the search paths are not applied to it a second time.
  std::error_code error;
  const std::filesystem::path owner =
      std::filesystem::absolute(files.fullPathForFilename(ownerFile), error);
  if (error) return {};
  // Normalizing removes ".." steps: "../img/a.png" named in /data/ui/b.plist becomes
  // /data/img/a.png.
  const std::string candidate = (owner.parent_path() / name).lexically_normal().string();
  return files.isFileExist(candidate) ? candidate : std::string();
}

}  // namespace

std::string siblingPath(const std::string& ownerFile, const std::string& name) {
  std::string beside = besideOwner(ownerFile, name);
  return beside.empty() ? name : beside;
}

bool siblingExists(const std::string& ownerFile, const std::string& name) {
  return !name.empty() && FileSystem::instance().isFileExist(siblingPath(ownerFile, name));
}

}  // namespace engine
