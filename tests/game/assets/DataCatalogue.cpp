/*
 * Walks the data folder once at construction, keeps its files in sorted order, then collects frame
 * names from every plist among them. Later lookups by name test the disk root by root, so the
 * order of the roots decides which of two equal names wins.
 */
#include "game/assets/DataCatalogue.h"

#include <algorithm>

#include "game/assets/PlistXml.h"

DataCatalogue::DataCatalogue(std::filesystem::path dataDir, std::vector<std::string> searchFolders)
    : dataDir_(std::move(dataDir)) {
  roots_.push_back(dataDir_);
  for (const std::string& folder : searchFolders) roots_.push_back(dataDir_ / folder);
  std::error_code error;
  // The error code stands in for an exception here: a missing data folder simply leaves the list
  // empty.
  for (std::filesystem::recursive_directory_iterator it(dataDir_, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files_.push_back(it->path());
  }
  std::sort(files_.begin(), files_.end());
  for (const auto& file : files_) {
    if (file.extension() != ".plist") continue;
    pugi::xml_document document;
    const pugi::xml_node frames =
        plistXml::valueOf(plistXml::rootDictionary(document, file), "frames");
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key"))
      frames_.insert(key.child_value());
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
