#pragma once

#include <jansson.h>

#include <string>

// An owned jansson value. Copies are deep, so builders can be copied and changed apart.
class JsonValue {
 public:
  explicit JsonValue(json_t* adopted = json_null()) : value_(adopted) {}
  ~JsonValue() { json_decref(value_); }
  JsonValue(const JsonValue& other) : value_(json_deep_copy(other.value_)) {}
  JsonValue& operator=(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept : value_(other.value_) { other.value_ = json_null(); }
  JsonValue& operator=(JsonValue&& other) noexcept;

  static JsonValue object() { return JsonValue(json_object()); }
  static JsonValue array() { return JsonValue(json_array()); }
  // Whole numbers are written without a fraction, so files stay easy to read.
  static JsonValue number(double value);
  static JsonValue pair(double x, double y);
  static JsonValue text(const std::string& value) { return JsonValue(json_string(value.c_str())); }
  static JsonValue boolean(bool value) { return JsonValue(json_boolean(value)); }

  JsonValue& set(const char* key, JsonValue value);
  JsonValue& append(JsonValue value);
  json_t* get() const { return value_; }
  // Two-space indented text with a final newline; the same value always gives the same text.
  std::string dump() const;

 private:
  json_t* value_;
};
