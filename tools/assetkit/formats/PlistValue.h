#pragma once

#include <string>
#include <utility>
#include <vector>

// A property-list value (text, whole or real number, truth value, dictionary, array) and its
// XML form. Dictionaries keep their keys in the order they were set.
class PlistValue {
 public:
  enum class Kind { text, integer, real, boolean, dictionary, array };

  static PlistValue text(std::string value);
  static PlistValue integer(long long value);
  static PlistValue real(double value);
  static PlistValue boolean(bool value);
  static PlistValue dictionary();
  static PlistValue array();

  // Sets a key of a dictionary, replacing an earlier value of the same key.
  PlistValue& set(const std::string& key, PlistValue value);
  PlistValue& append(PlistValue value);

  Kind kind() const { return kind_; }
  // The whole document: declaration, doctype and the plist element around this value.
  std::string documentText() const;

 private:
  friend class PlistXml;
  explicit PlistValue(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::string text_;
  long long integer_ = 0;
  double real_ = 0;
  bool boolean_ = false;
  std::vector<std::pair<std::string, PlistValue>> entries_;
  std::vector<PlistValue> items_;
};
