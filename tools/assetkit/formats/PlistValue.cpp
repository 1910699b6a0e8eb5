/*
 * Keeps a property list as a tree of tagged values and renders it as an XML document. The
 * factories fix the kind, set and append fill the containers, and documentText builds the document
 * around a recursive walk by PlistXml. The kind alone decides which field is read, so the others
 * just keep their defaults.
 */
#include "formats/PlistValue.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

// A friend of PlistValue defined here, which keeps pugixml types out of the header.
class PlistXml {
 public:
  // Adds exactly one element to parent for each value, whatever its kind; the dictionary layout
  // depends on that.
  static void append(pugi::xml_node parent, const PlistValue& value) {
    switch (value.kind_) {
      case PlistValue::Kind::text:
        parent.append_child("string").text().set(value.text_.c_str());
        break;
      case PlistValue::Kind::integer:
        parent.append_child("integer").text().set(std::to_string(value.integer_).c_str());
        break;
      case PlistValue::Kind::real:
        parent.append_child("real").text().set(shortest(value.real_).c_str());
        break;
      case PlistValue::Kind::boolean:
        // The truth value is the element's name; the element itself stays empty.
        parent.append_child(value.boolean_ ? "true" : "false");
        break;
      case PlistValue::Kind::dictionary: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, entry] : value.entries_) {
          // Keys and values are siblings inside the dictionary element, paired only by position,
          // so each key must be followed directly by its value.
          dict.append_child("key").text().set(key.c_str());
          append(dict, entry);
        }
        break;
      }
      case PlistValue::Kind::array: {
        pugi::xml_node array = parent.append_child("array");
        for (const PlistValue& item : value.items_) append(array, item);
        break;
      }
    }
  }

 private:
  // The shortest text that reads back as the same double, so output never depends on locale.
  static std::string shortest(double value) {
    // The longest shortest form of a double has 24 characters, so the buffer cannot run out and
    // the error code needs no check. 0.1 gives "0.1" and 2.0 gives "2".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
};

PlistValue PlistValue::text(std::string value) {
  PlistValue result(Kind::text);
  result.text_ = std::move(value);
  return result;
}

PlistValue PlistValue::integer(long long value) {
  PlistValue result(Kind::integer);
  result.integer_ = value;
  return result;
}

PlistValue PlistValue::real(double value) {
  PlistValue result(Kind::real);
  result.real_ = value;
  return result;
}

PlistValue PlistValue::boolean(bool value) {
  PlistValue result(Kind::boolean);
  result.boolean_ = value;
  return result;
}

PlistValue PlistValue::dictionary() {
  return PlistValue(Kind::dictionary);
}
PlistValue PlistValue::array() {
  return PlistValue(Kind::array);
}

PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
  // A linear search over a vector keeps the order of first setting: after a, b and a again, a is
  // still first with its new value. The kind is not checked, and entries of a value that is no
  // dictionary are never written.
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(key, std::move(value));
  return *this;
}

// Items are written only if this value is an array.
PlistValue& PlistValue::append(PlistValue value) {
  items_.push_back(std::move(value));
  return *this;
}

std::string PlistValue::documentText() const {
  pugi::xml_document document;
  // Pugixml adds a declaration of its own only when the document has none, so this one, with its
  // encoding, is the one that is saved.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  document.append_child(pugi::node_doctype)
      .set_value(
          "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  PlistXml::append(plist, *this);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}
