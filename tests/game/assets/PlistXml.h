#pragma once

#include <pugixml.hpp>

#include <filesystem>

// Just enough plist reading for the audit: the root dictionary and values by key.
namespace plistXml {

// The root <dict> of a plist file; empty when the file is not a plist.
pugi::xml_node rootDictionary(pugi::xml_document& document, const std::filesystem::path& file);
// The value element that follows <key>key</key> in a <dict>; empty when absent.
pugi::xml_node valueOf(pugi::xml_node dictionary, const char* key);

}  // namespace plistXml
