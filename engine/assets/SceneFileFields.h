#pragma once

#include <jansson.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

// Typed reads of the fields of one object in a scene-editor file. An absent field gives
// the fallback; a field of the wrong type gives the fallback too, with a log line naming
// the file, the object and the field.
class SceneFileFields {
 public:
  // owner names the object in log lines, e.g. "node 'headBone'".
  SceneFileFields(const json_t* object, const std::string& fileName, std::string owner);

  bool has(const char* key) const;
  double number(const char* key, double fallback) const;
  int integer(const char* key, int fallback) const;
  bool flag(const char* key, bool fallback) const;
  std::string text(const char* key, const std::string& fallback = {}) const;
  // [x, y]
  Vec2 pair(const char* key, Vec2 fallback) const;
  // [r, g, b], each 0..255
  Color3B color(const char* key, Color3B fallback) const;
  // The array's elements, or null when the field is absent or not an array.
  const json_t* array(const char* key) const;

  // Logs that the field holds something other than what was expected.
  void reportInvalid(const char* key, const char* expected) const;
  void report(const std::string& problem) const;
  const std::string& owner() const { return owner_; }

 private:
  const json_t* field(const char* key) const;

  const json_t* object_;
  std::string fileName_;
  std::string owner_;
};

}  // namespace engine
