/*
 * Collects the names that plists and scene files mention, each paired with the file it came from.
 * Names are gathered as written, without checking that they exist. Plists are read by key, scene
 * files by walking the node tree and then the timeline.
 */
#include "game/assets/DataReferences.h"

#include <jansson.h>

#include <fstream>
#include <sstream>

#include "game/assets/PlistXml.h"

namespace {
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing field arrives as null, which is not a string, so it adds nothing.
void addText(std::vector<DataReference>& out, const std::filesystem::path& from, json_t* value) {
  if (json_is_string(value)) out.push_back({from, json_string_value(value)});
}

void walkNode(std::vector<DataReference>& out, const std::filesystem::path& from, json_t* node) {
  if (!json_is_object(node)) return;
  for (const char* field : {"image", "normal", "pressed", "disabled", "font", "particle"})
    addText(out, from, json_object_get(node, field));
  std::size_t index;
  json_t* child;
  // A node without children gives a null array, which the loop treats as empty; this ends the
  // recursion.
  json_array_foreach(json_object_get(node, "children"), index, child) walkNode(out, from, child);
}
}  // namespace

std::vector<DataReference> plistReferences(const std::filesystem::path& plistFile) {
  pugi::xml_document document;
  const pugi::xml_node root = plistXml::rootDictionary(document, plistFile);
  std::vector<DataReference> out;
  // The texture name may sit at the root or under metadata, so both are tried.
  for (pugi::xml_node dictionary : {root, plistXml::valueOf(root, "metadata")}) {
    const pugi::xml_node texture = plistXml::valueOf(dictionary, "textureFileName");
    if (texture) out.push_back({plistFile, texture.child_value()});
  }
  return out;
}

std::vector<DataReference> sceneFileReferences(const std::filesystem::path& sceneFile) {
  std::vector<DataReference> out;
  json_error_t error;
  json_t* document = json_loads(readText(sceneFile).c_str(), 0, &error);
  if (!document) {
    // The failure is reported as a name, so it shows up in the results instead of passing as a
    // file without references.
    out.push_back({sceneFile, std::string("(unreadable JSON: ") + error.text + ")"});
    return out;
  }
  walkNode(out, sceneFile, json_object_get(document, "root"));
  std::size_t index;
  json_t* track;
  json_array_foreach(json_object_get(json_object_get(document, "timeline"), "tracks"), index,
                     track) {
    const char* property = json_string_value(json_object_get(track, "property"));
    // Only image tracks hold file names in their keys.
    if (!property || std::string(property) != "image") continue;
    std::size_t keyIndex;
    json_t* key;
    json_array_foreach(json_object_get(track, "keys"), keyIndex, key)
        addText(out, sceneFile, json_object_get(key, "value"));
  }
  json_decref(document);
  return out;
}
