#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A value of an XML property list (the format particle editors and sheet packers write):
// dictionaries, arrays, strings, numbers, booleans. Reading never throws; a missing key
// gives the fallback.
class PropertyList {
 public:
  enum class Kind { None, Dictionary, Array, String, Integer, Real, Boolean };

  // Parses a file found through the search paths; None (and one log line) on failure.
  static PropertyList fromFile(const std::string& fileName);
  static PropertyList fromText(const std::string& xml);

  Kind kind() const { return kind_; }
  bool isNone() const { return kind_ == Kind::None; }
  // Dictionary access; None when absent or not a dictionary.
  const PropertyList& operator[](const std::string& key) const;
  bool contains(const std::string& key) const;
  const std::map<std::string, PropertyList>& dictionary() const { return dictionary_; }
  const std::vector<PropertyList>& array() const { return array_; }
  // Typed reads; numbers convert between kinds, strings holding numbers are read too.
  std::string asString(const std::string& fallback = {}) const;
  double asNumber(double fallback = 0) const;
  bool asBool(bool fallback = false) const;

 private:
  friend class PropertyListParser;
  Kind kind_ = Kind::None;
  std::string text_;
  double number_ = 0;
  bool boolean_ = false;
  std::map<std::string, PropertyList> dictionary_;
  std::vector<PropertyList> array_;
};

}  // namespace engine
