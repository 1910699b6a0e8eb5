/*
 * Reads typed fields from one JSON object so that a bad field costs only that field. The readers
 * share one lookup: an absent value gives the fallback silently, a value of the wrong type is
 * logged with file and owner first. Number arrays are checked whole before use, so none is taken
 * in part. The object is borrowed and must outlive this reader and the arrays it hands out.
 */
#include "engine/assets/SceneFileFields.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isNumberArray(const json_t* value, size_t count) {
  // The length must match exactly: [1, 2, 3] is no pair.
  if (!json_is_array(value) || json_array_size(value) != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!json_is_number(json_array_get(value, i))) return false;
  }
  return true;
}

double element(const json_t* array, size_t index) {
  return json_number_value(json_array_get(array, index));
}

}  // namespace

SceneFileFields::SceneFileFields(const json_t* object, const std::string& fileName,
                                 std::string owner)
    : object_(object), fileName_(fileName), owner_(std::move(owner)) {}

const json_t* SceneFileFields::field(const char* key) const {
  const json_t* value = json_object_get(object_, key);
  // An explicit null counts as absent, so it takes the fallback without a warning.
  return json_is_null(value) ? nullptr : value;
}

bool SceneFileFields::has(const char* key) const {
  return field(key) != nullptr;
}

double SceneFileFields::number(const char* key, double fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  // Integers and reals both pass, so 3 and 3.0 read the same.
  if (json_is_number(value) && std::isfinite(json_number_value(value)))
    return json_number_value(value);
  reportInvalid(key, "a number");
  return fallback;
}

int SceneFileFields::integer(const char* key, int fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  if (json_is_integer(value)) return static_cast<int>(json_integer_value(value));
  // Writers that keep every number as a double give 16.0 for 16.
  const double real = json_real_value(value);
  // json_real_value gives 0 for anything but a real, so without the type test a text would pass as
  // 0. The bound keeps the cast within int; 16.5 fails the trunc test.
  if (json_is_real(value) && real == std::trunc(real) && std::abs(real) < 1e9)
    return static_cast<int>(real);
  reportInvalid(key, "a whole number");
  return fallback;
}

bool SceneFileFields::flag(const char* key, bool fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  // Numbers do not stand in for booleans: 1 is reported and gives the fallback.
  if (json_is_boolean(value)) return json_is_true(value);
  reportInvalid(key, "true or false");
  return fallback;
}

std::string SceneFileFields::text(const char* key, const std::string& fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  if (json_is_string(value)) return json_string_value(value);
  reportInvalid(key, "a text");
  return fallback;
}

Vec2 SceneFileFields::pair(const char* key, Vec2 fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  if (isNumberArray(value, 2))
    return {static_cast<float>(element(value, 0)), static_cast<float>(element(value, 1))};
  reportInvalid(key, "[x, y]");
  return fallback;
}

Color3B SceneFileFields::color(const char* key, Color3B fallback) const {
  const json_t* value = field(key);
  if (!value) return fallback;
  if (!isNumberArray(value, 3)) {
    reportInvalid(key, "[r, g, b]");
    return fallback;
  }
  auto channel = [value](size_t index) {
    // Rounded and clamped before narrowing, which would wrap: 300 gives 255 and not 44, -5 gives
    // 0, and 127.5 gives 128.
    return static_cast<uint8_t>(std::clamp(std::lround(element(value, index)), 0L, 255L));
  };
  return {channel(0), channel(1), channel(2)};
}

const json_t* SceneFileFields::array(const char* key) const {
  const json_t* value = field(key);
  if (!value) return nullptr;
  // Only the array itself is checked; what its elements are is left to the caller.
  if (json_is_array(value)) return value;
  reportInvalid(key, "an array");
  return nullptr;
}

void SceneFileFields::reportInvalid(const char* key, const char* expected) const {
  // For a key "size" read as a pair this gives: 'size' is not [x, y].
  report(std::string("'") + key + "' is not " + expected);
}

void SceneFileFields::report(const std::string& problem) const {
  logMessage(LogPriority::Warn, "scene-file", "%s: %s: %s", fileName_.c_str(), owner_.c_str(),
             problem.c_str());
}

}  // namespace engine
