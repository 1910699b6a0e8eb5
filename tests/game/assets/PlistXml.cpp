/*
 * Loads a plist into the caller's document and finds values by key; the returned nodes point into
 * that document, so it must outlive them.
 */
#include "game/assets/PlistXml.h"

#include <cstring>

namespace plistXml {

pugi::xml_node rootDictionary(pugi::xml_document& document, const std::filesystem::path& file) {
  if (!document.load_file(file.c_str())) return {};
  return document.child("plist").child("dict");
}

pugi::xml_node valueOf(pugi::xml_node dictionary, const char* key) {
  for (pugi::xml_node entry = dictionary.child("key"); entry; entry = entry.next_sibling("key"))
    if (std::strcmp(entry.child_value(), key) == 0) return entry.next_sibling();
  return {};
}

}  // namespace plistXml
