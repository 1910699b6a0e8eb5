/*
 * Turns a scene-editor JSON file into live nodes or timelines by way of a parsed form kept in a
 * process-wide map. Both public creators go through load, which resolves the name to a full path,
 * looks in the map and parses only on a miss. The parsed form is shared and const: nodes are built
 * from its description, while a timeline keeps a shared pointer to its data. Purging the map
 * therefore leaves the data of timelines already made valid.
 */
#include "engine/assets/SceneFileLoader.h"

#include <jansson.h>

#include <memory>
#include <unordered_map>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SceneNodeDescription.h"
#include "engine/assets/Timeline.h"
#include "engine/assets/TimelineData.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr const char* kFormat = "scene-file/1";

struct SceneFile {
  SceneNodeDescription root;
  std::shared_ptr<const TimelineData> timeline;
};

using Document = std::unique_ptr<json_t, decltype(&json_decref)>;

// By full path: the same name may mean another file under other search paths.
std::unordered_map<std::string, std::shared_ptr<const SceneFile>>& cache() {
  static std::unordered_map<std::string, std::shared_ptr<const SceneFile>> files;
  return files;
}

void reportBadFile(const std::string& fileName, const char* problem) {
  logMessage(LogPriority::Error, "scene-file", "%s: %s", fileName.c_str(), problem);
}

// The JSON tree is freed when document goes out of scope, and json_object_get only lends its
// results, so those pointers must not be kept past this function.
std::shared_ptr<const SceneFile> parse(const std::string& text, const std::string& fileName) {
  json_error_t error;
  Document document(json_loadb(text.data(), text.size(), 0, &error), json_decref);
  if (!document) {
    logMessage(LogPriority::Error, "scene-file", "%s is not valid JSON: line %d, column %d: %s",
               fileName.c_str(), error.line, error.column, error.text);
    return nullptr;
  }
  // A file with no format field is accepted; a field that is present must hold exactly the
  // expected string.
  const json_t* format = json_object_get(document.get(), "format");
  if (format && (!json_is_string(format) || json_string_value(format) != std::string(kFormat))) {
    reportBadFile(fileName, "the format is not \"scene-file/1\"");
    return nullptr;
  }
  // json_object_get gives null for a document that is not an object, such as a top-level array, so
  // that case ends here too.
  const json_t* root = json_object_get(document.get(), "root");
  if (!json_is_object(root)) {
    reportBadFile(fileName, "no root node object");
    return nullptr;
  }
  auto file = std::make_shared<SceneFile>();
  file->root = SceneNodeDescription::read(root, fileName);
  file->timeline = TimelineData::read(json_object_get(document.get(), "timeline"), fileName);
  return file;
}

std::shared_ptr<const SceneFile> load(const std::string& fileName) {
  FileSystem& files = FileSystem::instance();
  // Looked up here rather than by the file system, so that a missing file is one line.
  if (fileName.empty() || !files.isFileExist(fileName)) {
    reportBadFile(fileName, "cannot find the file");
    return nullptr;
  }
  const std::string path = files.fullPathForFilename(fileName);
  if (auto it = cache().find(path); it != cache().end()) return it->second;
  std::string text;
  if (!files.readFile(path, text)) return nullptr;
  std::shared_ptr<const SceneFile> file = parse(text, fileName);
  // Failures are not kept, so a file corrected on disk can load on the next call.
  if (file) cache()[path] = file;
  return file;
}

}  // namespace

Node* SceneFileLoader::createNode(const std::string& fileName) {
  const std::shared_ptr<const SceneFile> file = load(fileName);
  return file ? file->root.instantiate() : nullptr;
}

Timeline* SceneFileLoader::createTimeline(const std::string& fileName) {
  const std::shared_ptr<const SceneFile> file = load(fileName);
  return file ? Timeline::create(file->timeline) : nullptr;
}

void SceneFileLoader::purgeCache() {
  cache().clear();
}

}  // namespace engine
