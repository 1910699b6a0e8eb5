/*
 * Wraps a node tree in a tagged JSON object and returns its text, leaving out the timeline key
 * when no timeline is given.
 */
#include "formats/SceneFileWriter.h"

std::string sceneFileText(const SceneNode& root, const std::optional<SceneTimeline>& timeline) {
  JsonValue document = JsonValue::object();
  document.set("format", JsonValue::text("scene-file/1"));
  document.set("root", root.toJson());
  if (timeline) document.set("timeline", timeline->toJson());
  return document.dump();
}
