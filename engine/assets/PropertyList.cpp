/*
 * Loads property lists and converts their values on reading. FileSystem supplies the text and
 * PropertyListParser the tree; the typed readers then go by the kind each value was parsed as and
 * give the caller's fallback where no conversion exists.
 */
#include "engine/assets/PropertyList.h"

#include "engine/assets/FileSystem.h"
#include "engine/assets/PropertyListParser.h"
#include "engine/base/Log.h"

namespace engine {

PropertyList PropertyList::fromFile(const std::string& fileName) {
  FileSystem& files = FileSystem::instance();
  // Checked first so that every failed load logs exactly one line of its own.
  if (!files.isFileExist(fileName)) {
    logMessage(LogPriority::Error, "plist", "cannot find %s", fileName.c_str());
    return {};
  }
  std::string text;
  if (!files.readFile(fileName, text)) return {};
  return PropertyListParser::parse(text, fileName);
}

PropertyList PropertyList::fromText(const std::string& xml) {
  return PropertyListParser::parse(xml, "property list text");
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
  // One shared empty value lets a miss return a valid reference, so lookups chain: list["a"]["b"]
  // is None when "a" is missing.
  static const PropertyList kNone;
  auto it = dictionary_.find(key);
  return it == dictionary_.end() ? kNone : it->second;
}

bool PropertyList::contains(const std::string& key) const {
  return dictionary_.contains(key);
}

std::string PropertyList::asString(const std::string& fallback) const {
  switch (kind_) {
    case Kind::String:
    case Kind::Integer:
    case Kind::Real:
      // Numbers keep their source text, so a real written as 1.50 comes back as "1.50".
      return text_;
    case Kind::Boolean:
      return boolean_ ? "true" : "false";
    default:
      return fallback;
  }
}

double PropertyList::asNumber(double fallback) const {
  switch (kind_) {
    case Kind::Integer:
    case Kind::Real:
      return number_;
    case Kind::Boolean:
      return boolean_ ? 1 : 0;
    case Kind::String: {
      double number = 0;
      // The whole text must be a number: "12px" gives the fallback.
      return PropertyListParser::readNumber(text_, number) ? number : fallback;
    }
    default:
      return fallback;
  }
}

bool PropertyList::asBool(bool fallback) const {
  switch (kind_) {
    case Kind::Boolean:
      return boolean_;
    case Kind::Integer:
    case Kind::Real:
      return number_ != 0;
    case Kind::String:
      if (text_ == "true" || text_ == "YES" || text_ == "yes") return true;
      if (text_ == "false" || text_ == "NO" || text_ == "no") return false;
      // Other text is tried as a number: "2" is true, "0" is false and "maybe" gives the fallback.
      return asNumber(fallback ? 1 : 0) != 0;
    default:
      return fallback;
  }
}

}  // namespace engine
