/*
 * Resolves names by trying each search directory in order and remembers the hits, so a change to
 * the directories has to purge the cache. Reading a file goes through that same lookup, while the
 * existence check neither fills the cache nor logs. The writable folder stands apart from the
 * search and is worked out when first asked for.
 */
#include "engine/assets/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string withSlash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory;
}

bool isRegularFile(const std::string& path) {
  // With an error_code the check gives false on failure instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FileSystem& FileSystem::instance() {
  // Never deleted, so destructors that run at exit can still use it.
  static FileSystem* fileSystem = new FileSystem();
  return *fileSystem;
}

FileSystem::FileSystem() {
  setDefaultRoot("./");
}

void FileSystem::setDefaultRoot(const std::string& directory) {
  // Keeps what follows the old root. These paths were completed when added and do not move with
  // the root: "ui" added under "./" stays "./ui/" after the root becomes "data/".
  std::vector<std::string> extra(
      searchPaths_.empty() ? searchPaths_.begin() : searchPaths_.begin() + 1, searchPaths_.end());
  defaultRoot_ = withSlash(directory.empty() ? "./" : directory);
  searchPaths_.assign(1, defaultRoot_);
  searchPaths_.insert(searchPaths_.end(), extra.begin(), extra.end());
  purgeCache();
}

void FileSystem::addSearchPath(const std::string& path) {
  const std::string full =
      withSlash(!path.empty() && path.front() == '/' ? path : defaultRoot_ + path);
  searchPaths_.push_back(full);
  purgeCache();
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.assign(1, defaultRoot_);
  for (const std::string& path : paths) addSearchPath(path);
}

std::string FileSystem::fullPathForFilename(const std::string& name) {
  if (name.empty()) return {};
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  std::string found;
  if (name.front() == '/') {
    if (isRegularFile(name)) found = name;
  } else {
    for (const std::string& directory : searchPaths_) {
      if (isRegularFile(directory + name)) {
        found = directory + name;
        break;
      }
    }
  }
  if (found.empty()) {
    // The set outlives purgeCache(), so a name is logged once even if it is looked up again after
    // a purge. The miss itself is not cached, and a file that appears later is found.
    if (reportedMissing_.insert(name).second)
      logMessage(LogPriority::Error, "files", "cannot find %s", name.c_str());
    return {};
  }
  cache_[name] = found;
  return found;
}

bool FileSystem::isFileExist(const std::string& name) {
  // A cached hit is trusted without a look at the disk, so a file deleted since still counts as
  // there until purgeCache().
  if (auto it = cache_.find(name); it != cache_.end()) return true;
  if (!name.empty() && name.front() == '/') return isRegularFile(name);
  for (const std::string& directory : searchPaths_) {
    if (isRegularFile(directory + name)) return true;
  }
  return false;
}

bool FileSystem::readFile(const std::string& name, std::string& contents) {
  const std::string path = fullPathForFilename(name);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logMessage(LogPriority::Error, "files", "cannot read %s", path.c_str());
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return true;
}

std::string FileSystem::writableFolder() {
  if (writableFolder_.empty()) {
    std::string base;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      base = std::string(home) + "/.local/share";
    } else {
      base = std::filesystem::temp_directory_path().string();
    }
    // The application name is used at this moment only, so it must be set before the first call
    // that needs the folder.
    setWritableFolder(withSlash(base) + applicationName_);
  }
  return writableFolder_;
}

void FileSystem::setWritableFolder(const std::string& directory) {
  writableFolder_ = withSlash(directory);
  std::error_code error;
  // A folder that already exists is no error; after a real failure the path is kept all the same.
  std::filesystem::create_directories(writableFolder_, error);
  if (error)
    logMessage(LogPriority::Error, "files", "cannot create %s: %s", writableFolder_.c_str(),
               error.message().c_str());
}

void FileSystem::purgeCache() {
  cache_.clear();
}

}  // namespace engine
