#include "game/assets/DataCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/PropertyList.h"

DataCatalogue::DataCatalogue(std::filesystem::path dataDir, std::vector<std::string> searchFolders)
    : dataDir_(std::move(dataDir)) {
  roots_.push_back(dataDir_);
  for (const std::string& folder : searchFolders) roots_.push_back(dataDir_ / folder);
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(dataDir_, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files_.push_back(it->path());
  }
  std::sort(files_.begin(), files_.end());
  for (const auto& file : files_) {
    if (file.extension() != ".plist") continue;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const engine::PropertyList plist = engine::PropertyList::fromText(text.str());
    for (const auto& [name, frame] : plist["frames"].dictionary()) frames_.insert(name);
  }
}

std::filesystem::path DataCatalogue::find(const std::string& name) const {
  if (name.empty()) return {};
  for (const auto& root : roots_) {
    std::error_code error;
    const auto candidate = root / name;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}
