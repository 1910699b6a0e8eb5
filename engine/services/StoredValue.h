#pragma once

#include <string>
#include <variant>

#include "engine/services/ServiceTrace.h"

namespace engine {

// One typed entry of the key/value store, and how it reads as another type than the one it
// was written with:
// - as bool: numbers are true when not zero (NaN gives the fallback); text "true"/"false"
//   (any case) or a number in text;
// - as int: bools are 0/1; floats and doubles are truncated toward zero and clamped to the
//   int range (NaN gives the fallback); text holding a whole or decimal number, or
//   "true"/"false";
// - as float/double: bools are 0/1; ints and the other floating type are converted; text
//   holding a number ("inf", "nan" included);
// - as text: bools are "true"/"false"; numbers are written in the shortest form that reads
//   back to the same value.
// Text is taken as a number only when, apart from surrounding blanks, all of it is one;
// text that is not gives the fallback.
class StoredValue {
 public:
  enum class Type { Bool, Int, Float, Double, String };
  using Data = std::variant<bool, int, float, double, std::string>;

  StoredValue(std::string key, Data data) : key_(std::move(key)), data_(std::move(data)) {}

  const std::string& key() const { return key_; }
  const Data& data() const { return data_; }
  Type type() const { return static_cast<Type>(data_.index()); }
  // "bool", "int", "float", "double" or "string".
  const char* typeName() const;

  bool toBool(bool fallback) const;
  int toInt(int fallback) const;
  float toFloat(float fallback) const;
  double toDouble(double fallback) const;
  std::string toString() const;

  // The value as the service trace carries it (ints widened, floats as doubles).
  TraceValue traceValue() const;

 private:
  std::string key_;
  Data data_;
};

}  // namespace engine
