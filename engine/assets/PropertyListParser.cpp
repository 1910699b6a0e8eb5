/*
 * Turns XML parsed by pugixml into nested PropertyList values. After the root is found, values are
 * built by element name, with dictionaries and arrays calling back for each child, so nesting in
 * the file becomes recursion depth. An unusable document is logged and gives None; inside a usable
 * one, an unknown element gives None and a malformed number 0, without a log line.
 */
#include "engine/assets/PropertyListParser.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

PropertyList::Kind kindOf(const char* name) {
  using Kind = PropertyList::Kind;
  if (!std::strcmp(name, "dict")) return Kind::Dictionary;
  if (!std::strcmp(name, "array")) return Kind::Array;
  if (!std::strcmp(name, "string") || !std::strcmp(name, "date") || !std::strcmp(name, "data"))
    return Kind::String;
  if (!std::strcmp(name, "integer")) return Kind::Integer;
  if (!std::strcmp(name, "real")) return Kind::Real;
  if (!std::strcmp(name, "true") || !std::strcmp(name, "false")) return Kind::Boolean;
  return Kind::None;
}

}  // namespace

PropertyList PropertyListParser::parse(const std::string& xml, const std::string& origin) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    logMessage(LogPriority::Error, "plist", "%s is not valid XML at byte %td: %s", origin.c_str(),
               result.offset, result.description());
    return {};
  }
  pugi::xml_node root = document.document_element();
  // The plist wrapper is optional for a bare value.
  if (!std::strcmp(root.name(), "plist")) root = root.first_child();
  while (root && root.type() != pugi::node_element) root = root.next_sibling();
  // An unknown element is an error at the root only; deeper down it becomes a None value.
  if (!root || kindOf(root.name()) == PropertyList::Kind::None) {
    logMessage(LogPriority::Error, "plist", "%s holds no property list value", origin.c_str());
    return {};
  }
  return value(root);
}

bool PropertyListParser::readNumber(std::string_view text, double& number) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so "+5" is cut to "5" first.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Both tests are needed: "3,5" reads 3 without an error but stops at the comma, while empty text
  // is an error.
  return error == std::errc() && stop == end;
}

PropertyList PropertyListParser::value(const pugi::xml_node& element) {
  PropertyList result;
  result.kind_ = kindOf(element.name());
  switch (result.kind_) {
    case PropertyList::Kind::Dictionary:
      return dictionary(element);
    case PropertyList::Kind::Array:
      return array(element);
    case PropertyList::Kind::String:
      result.text_ = element.text().get();
      break;
    case PropertyList::Kind::Integer:
    case PropertyList::Kind::Real:
      result.text_ = element.text().get();
      // A failed read may have stored a partial number, such as 3 for "3,5", so it is set back to
      // 0; the text stays as written.
      if (!readNumber(result.text_, result.number_)) result.number_ = 0;
      break;
    case PropertyList::Kind::Boolean:
      // The element has no content to read; its name is the value.
      result.boolean_ = !std::strcmp(element.name(), "true");
      break;
    case PropertyList::Kind::None:
      break;
  }
  return result;
}

PropertyList PropertyListParser::dictionary(const pugi::xml_node& element) {
  PropertyList result;
  result.kind_ = PropertyList::Kind::Dictionary;
  std::string key;
  bool haveKey = false;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (!std::strcmp(child.name(), "key")) {
      key = child.text().get();
      // The key waits for the next element that is not a key. Of two keys in a row the later one
      // counts, and a value with no key before it is dropped.
      haveKey = true;
    } else if (haveKey) {
      // Assigning makes the last value win when a key is repeated.
      result.dictionary_[key] = value(child);
      haveKey = false;
    }
  }
  return result;
}

PropertyList PropertyListParser::array(const pugi::xml_node& element) {
  PropertyList result;
  result.kind_ = PropertyList::Kind::Array;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    // Stray text between elements is skipped, but an unknown element still takes a place as None,
    // so indexes match the file.
    if (child.type() == pugi::node_element) result.array_.push_back(value(child));
  }
  return result;
}

}  // namespace engine
