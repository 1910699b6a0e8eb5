#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What the game's data folder holds, looked up the way the game looks names up: the data
// folder itself first, then each search folder in order. Also knows every sprite-sheet
// frame name, since code names frames the way it names files.
class DataCatalogue {
 public:
  DataCatalogue(std::filesystem::path dataDir, std::vector<std::string> searchFolders);

  // The first match in search order; empty when nothing matches.
  std::filesystem::path find(const std::string& name) const;
  bool hasFrame(const std::string& name) const { return frames_.count(name) > 0; }
  // Every file under the data folder, sorted.
  const std::vector<std::filesystem::path>& files() const { return files_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::vector<std::filesystem::path> roots_;
  std::vector<std::filesystem::path> files_;
  std::set<std::string> frames_;
};
