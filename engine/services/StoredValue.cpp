#include "engine/services/StoredValue.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

std::string_view withoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// All of the trimmed text has to be consumed: "12abc" stops at 'a' and gives nothing, and so does
// "1e999", which is out of range for a double.
std::optional<double> numberInText(const std::string& text) {
  std::string_view digits = withoutBlanks(text);
  // from_chars takes a minus sign but no plus sign.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The word must be lower case already; only ASCII letters of the text are folded, whatever the
// locale.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != word[i]) return false;
  }
  return true;
}

std::optional<bool> truthInText(const std::string& text) {
  const std::string_view word = withoutBlanks(text);
  if (equalsIgnoringCase(word, "true")) return true;
  if (equalsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

// The limits are tested before the cast, because casting a double outside the int range is
// undefined. 3e9 gives INT_MAX, and -2.9 gives -2.
int truncatedToInt(double value, int fallback) {
  if (std::isnan(value)) return fallback;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

// A template, so that a float is written as a float: 0.1f gives "0.1", while widened to double
// first it would give "0.10000000149011612".
template <typename Number>
std::string shortestText(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

const char* StoredValue::typeName() const {
  // The order must match the alternatives of Data and the Type enum, since the variant's index
  // picks the name.
  static const char* const kNames[] = {"bool", "int", "float", "double", "string"};
  return kNames[data_.index()];
}

bool StoredValue::toBool(bool fallback) const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_);
    case Type::Int:
      return std::get<int>(data_) != 0;
    case Type::Float:
    case Type::Double: {
      const double number = toDouble(0);
      return std::isnan(number) ? fallback : number != 0;
    }
    case Type::String:
      break;
  }
  const std::string& text = std::get<std::string>(data_);
  if (const auto truth = truthInText(text)) return *truth;
  if (const auto number = numberInText(text)) return std::isnan(*number) ? fallback : *number != 0;
  return fallback;
}

// In text, truth words are tried before numbers: "true" gives 1, " 7.9 " gives 7 and "seven" gives
// the fallback.
int StoredValue::toInt(int fallback) const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::Int:
      return std::get<int>(data_);
    case Type::Float:
    case Type::Double:
      return truncatedToInt(toDouble(0), fallback);
    case Type::String:
      break;
  }
  const std::string& text = std::get<std::string>(data_);
  if (const auto truth = truthInText(text)) return *truth ? 1 : 0;
  if (const auto number = numberInText(text)) return truncatedToInt(*number, fallback);
  return fallback;
}

float StoredValue::toFloat(float fallback) const {
  if (type() == Type::Float) return std::get<float>(data_);
  return static_cast<float>(toDouble(fallback));
}

// Unlike in toBool and toInt, the text "true" is not understood here and gives the fallback.
double StoredValue::toDouble(double fallback) const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Int:
      return std::get<int>(data_);
    case Type::Float:
      return std::get<float>(data_);
    case Type::Double:
      return std::get<double>(data_);
    case Type::String:
      break;
  }
  const std::string& text = std::get<std::string>(data_);
  if (const auto number = numberInText(text)) return *number;
  return fallback;
}

std::string StoredValue::toString() const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_) ? "true" : "false";
    case Type::Int:
      return std::to_string(std::get<int>(data_));
    case Type::Float:
      return shortestText(std::get<float>(data_));
    case Type::Double:
      return shortestText(std::get<double>(data_));
    case Type::String:
      break;
  }
  return std::get<std::string>(data_);
}

TraceValue StoredValue::traceValue() const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_);
    case Type::Int:
      return static_cast<int64_t>(std::get<int>(data_));
    case Type::Float:
    case Type::Double:
      return toDouble(0);
    case Type::String:
      break;
  }
  return std::get<std::string>(data_);
}

}  // namespace engine
