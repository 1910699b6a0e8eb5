#pragma once

#include <string>
#include <string_view>

#include "engine/assets/PropertyList.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Turns the XML of a property list into PropertyList values. Elements it does not know
// (and dates or data, which the engine never needs decoded) become None or text.
class PropertyListParser {
 public:
  // origin names the text in the log line of a parse error.
  static PropertyList parse(const std::string& xml, const std::string& origin);
  // Locale-independent; surrounding spaces and a leading '+' are allowed.
  static bool readNumber(std::string_view text, double& number);

 private:
  static PropertyList value(const pugi::xml_node& element);
  static PropertyList dictionary(const pugi::xml_node& element);
  static PropertyList array(const pugi::xml_node& element);
};

}  // namespace engine
