#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds game data by relative name: the default root first, then each search path in the
// order it was appended. Also knows the writable folder for per-user files.
class FileSystem {
 public:
  static FileSystem& instance();

  void setDefaultRoot(const std::string& directory);
  const std::string& defaultRoot() const { return defaultRoot_; }
  // A relative search path is taken under the default root.
  void addSearchPath(const std::string& path);
  void setSearchPaths(const std::vector<std::string>& paths);
  // The full search list, default root first, each ending in '/'.
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // Full path of the first match; an absolute path is returned as it is when it exists.
  // Empty when nothing matches; the first miss of a name is logged.
  std::string fullPathForFilename(const std::string& name);
  bool isFileExist(const std::string& name);
  bool readFile(const std::string& name, std::string& contents);

  // The folder for the store, downloads and photos; ends in '/'. On the desktop it is
  // $XDG_DATA_HOME/<application>/ (or ~/.local/share/<application>/) unless set.
  std::string writableFolder();
  void setWritableFolder(const std::string& directory);
  void setApplicationName(const std::string& name) { applicationName_ = name; }

  // Forgets cached lookups (after files are added or removed).
  void purgeCache();

 private:
  FileSystem();

  std::string defaultRoot_;
  std::vector<std::string> searchPaths_;
  std::unordered_map<std::string, std::string> cache_;
  std::set<std::string> reportedMissing_;
  std::string writableFolder_;
  std::string applicationName_ = "game";
};

}  // namespace engine
