/*
 * Loads packed sprite sheets into the frame cache and takes them out again. A sheet's property
 * list is read first, then its texture is found, and each entry of its frames dictionary is
 * reduced to one common geometry whichever key layout it uses. Frames and their aliases are stored
 * by name, and the names are also listed under the sheet's file name. Removal works from that
 * list, so it needs the same file name string that was used for loading.
 */
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/PropertyListParser.h"
#include "engine/assets/SiblingPath.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The numbers of a packer's "{{x,y},{w,h}}", "{x,y}" or "{w,h}" text, in order.
std::vector<float> numbersIn(const std::string& text) {
  // Braces and commas become spaces, so the nesting does not matter: "{{2,4},{30,40}}" splits into
  // 2, 4, 30 and 40.
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == '{' || c == '}' || c == ',') c = ' ';
  }
  std::istringstream words(spaced);
  std::vector<float> numbers;
  std::string word;
  double number = 0;
  while (words >> word) {
    // One unreadable word discards the whole list, so that later numbers cannot move into the
    // wrong place; the callers then see a wrong count and use zeros.
    if (!PropertyListParser::readNumber(word, number)) return {};
    numbers.push_back(static_cast<float>(number));
  }
  return numbers;
}

Rect rectFrom(const PropertyList& value) {
  const std::vector<float> n = numbersIn(value.asString());
  return n.size() == 4 ? Rect({n[0], n[1]}, {n[2], n[3]}) : Rect();
}

Vec2 pointFrom(const PropertyList& value) {
  const std::vector<float> n = numbersIn(value.asString());
  return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFrom(const PropertyList& value) {
  const Vec2 p = pointFrom(value);
  return {p.x, p.y};
}

// What the different layouts have in common. The defaults describe an unrotated frame, and
// readGeometry fills in the rest.
struct FrameGeometry {
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
};

// Packers name the same things differently in each format; the keys tell which one it is.
bool readGeometry(const PropertyList& frame, FrameGeometry& out) {
  if (frame.contains("textureRect")) {
    out.rect = rectFrom(frame["textureRect"]);
    // A separate spriteSize replaces the size from textureRect. If it is malformed, the size
    // becomes zero and the frame is refused below.
    if (frame.contains("spriteSize")) out.rect.size = sizeFrom(frame["spriteSize"]);
    out.rotated = frame["textureRotated"].asBool();
    out.offset = pointFrom(frame["spriteOffset"]);
    out.originalSize = sizeFrom(frame["spriteSourceSize"]);
  } else if (frame.contains("frame") || frame.contains("rect")) {
    out.rect = rectFrom(frame.contains("frame") ? frame["frame"] : frame["rect"]);
    out.rotated = frame["rotated"].asBool();
    out.offset = pointFrom(frame["offset"]);
    out.originalSize = sizeFrom(frame["sourceSize"]);
  } else if (frame.contains("x")) {
    const auto number = [&frame](const char* key) {
      return static_cast<float>(frame[key].asNumber());
    };
    out.rect = Rect({number("x"), number("y")}, {number("width"), number("height")});
    out.offset = {number("offsetX"), number("offsetY")};
    // The sign of the original size is dropped: -64 is read as 64.
    out.originalSize = {std::abs(number("originalWidth")), std::abs(number("originalHeight"))};
  } else {
    return false;
  }
  // Malformed rectangle text has become a zero rectangle by now, so this test rejects it together
  // with sizes that are zero or negative.
  return out.rect.size.width > 0 && out.rect.size.height > 0;
}

Texture* sheetTexture(const std::string& plistFile, const PropertyList& metadata) {
  std::vector<std::string> names;
  // The order matters: textureFileName is tried before realTextureFileName, and the first of them
  // that exists is the one loaded.
  for (const char* key : {"textureFileName", "realTextureFileName"}) {
    if (const std::string name = metadata[key].asString(); !name.empty()) names.push_back(name);
  }
  if (names.empty()) {
    const size_t dot = plistFile.find_last_of('.');
    const size_t slash = plistFile.find_last_of('/');
    // A dot counts as an extension only after the last slash: "ui/menu.plist" gives "ui/menu.png",
    // while "ui.v2/menu" gives "ui.v2/menu.png" rather than "ui.png".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    names.push_back((hasExtension ? plistFile.substr(0, dot) : plistFile) + ".png");
  }
  for (const std::string& name : names) {
    if (!siblingExists(plistFile, name)) continue;
    return TextureCache::instance().addImage(siblingPath(plistFile, name));
  }
  logMessage(LogPriority::Error, "sprites", "no image %s for the sheet %s", names.front().c_str(),
             plistFile.c_str());
  return nullptr;
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
  const PropertyList sheet = PropertyList::fromFile(plistFile);
  if (sheet.isNone()) return false;
  const PropertyList& frames = sheet["frames"];
  if (frames.kind() != PropertyList::Kind::Dictionary) {
    logMessage(LogPriority::Error, "sprites", "%s has no frames dictionary", plistFile.c_str());
    return false;
  }
  Texture* texture = sheetTexture(plistFile, sheet["metadata"]);
  std::vector<std::string>& added = sheetFrames_[plistFile];
  // Loading the same sheet again rebuilds the list instead of repeating its names.
  added.clear();
  for (const auto& [name, description] : frames.dictionary()) {
    FrameGeometry geometry;
    if (!readGeometry(description, geometry)) {
      logMessage(LogPriority::Error, "sprites", "%s: frame %s has no rectangle", plistFile.c_str(),
                 name.c_str());
      // A bad entry is left out on its own; the rest of the sheet still loads and the result is
      // still true.
      continue;
    }
    SpriteFrame* frame = SpriteFrame::create(texture, geometry.rect, geometry.rotated,
                                             geometry.offset, geometry.originalSize);
    addSpriteFrame(frame, name);
    added.push_back(name);
    for (const PropertyList& alias : description["aliases"].array()) {
      if (alias.asString().empty()) continue;
      // An alias shares the frame object rather than copying it, and is listed too, so that
      // removing the sheet erases it as well.
      addSpriteFrame(frame, alias.asString());
      added.push_back(alias.asString());
    }
  }
  return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistFile) {
  auto it = sheetFrames_.find(plistFile);
  if (it == sheetFrames_.end()) return;
  // This drops only the cache's references; a frame held elsewhere lives on.
  for (const std::string& name : it->second) frames_.erase(name);
  sheetFrames_.erase(it);
}

}  // namespace engine
