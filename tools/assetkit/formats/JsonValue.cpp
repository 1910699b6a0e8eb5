/*
 * Wraps a jansson tree as a C++ value that holds one reference, clones the tree on copy and passes
 * the pointer on when moved. Containers take a reference of their own to what is put in them, so
 * the by-value argument can release its own on return.
 */
#include "formats/JsonValue.h"

#include <cmath>
#include <cstdlib>
#include <utility>

JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) {
    json_decref(value_);
    value_ = json_deep_copy(other.value_);
  }
  return *this;
}

// The swap leaves the old tree with other, whose destructor releases it.
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}

// Near-whole values become integers and the rest keep four decimals: 2.0 gives 2, 2.34567 gives
// 2.3457. The size limit keeps the cast within the integer's range.
JsonValue JsonValue::number(double value) {
  const double whole = std::round(value);
  if (std::abs(value - whole) < 1e-9 && std::abs(whole) < 1e15)
    return JsonValue(json_integer(static_cast<json_int_t>(whole)));
  return JsonValue(json_real(std::round(value * 1e4) / 1e4));
}

JsonValue JsonValue::pair(double x, double y) {
  JsonValue result = array();
  result.append(number(x));
  result.append(number(y));
  return result;
}

JsonValue& JsonValue::set(const char* key, JsonValue value) {
  json_object_set(value_, key, value.get());
  return *this;
}

JsonValue& JsonValue::append(JsonValue value) {
  json_array_append(value_, value.get());
  return *this;
}

std::string JsonValue::dump() const {
  // Jansson returns null on failure, and also for a root that is neither object nor array under
  // these flags; both come out as "null".
  char* text = json_dumps(value_, JSON_INDENT(2) | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(10));
  std::string result = text ? text : "null";
  std::free(text);
  return result + "\n";
}
