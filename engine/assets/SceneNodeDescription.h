#pragma once

#include <jansson.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Node;

// One node of a scene-editor file as read from the document, kept so that every node made
// from a cached file is built without parsing it again.
struct SceneNodeDescription {
  enum class Type { Node, Sprite, Button, Text, Particle };

  // Reads the object and its children; problems are logged and fall back to defaults.
  static SceneNodeDescription read(const json_t* object, const std::string& fileName);
  // A fresh node tree, autoreleased.
  Node* instantiate() const;

  Type type = Type::Node;
  std::string name;
  int tag = -1;
  Vec2 position;
  Vec2 anchor;
  Size size;
  Vec2 scale{1, 1};
  float rotation = 0;
  uint8_t opacity = 255;
  Color3B color;
  bool visible = true;
  int z = 0;
  std::string image;
  std::string normalImage;
  std::string pressedImage;
  std::string disabledImage;
  std::string text;
  std::string font;
  float fontSize = 24;
  TextAlignment alignment = TextAlignment::Left;
  std::string particleFile;
  bool active = false;
  std::vector<SceneNodeDescription> children;
};

}  // namespace engine
