/*
 * Converts one JSON node object, with its children, into a plain value tree, and builds scene
 * nodes from that tree. Reading does the checking: wrong or missing values are replaced by
 * defaults, so building works from values that are already in range. Building picks the node class
 * by type, applies the properties common to all types, then attaches the children recursively.
 * Building does not change the description, so it can be repeated for independent copies.
 */
#include "engine/assets/SceneNodeDescription.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/SceneFileFields.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

using Type = SceneNodeDescription::Type;
// Beyond any screen's height; rasterizing a glyph of 20000 points takes gigabytes.
constexpr double kLargestFontSize = 1000;

struct TypeName {
  const char* name;
  Type type;
};

constexpr TypeName kTypes[] = {{"node", Type::Node},
                               {"sprite", Type::Sprite},
                               {"button", Type::Button},
                               {"text", Type::Text},
                               {"particle", Type::Particle}};

Type readType(const SceneFileFields& fields) {
  const std::string name = fields.text("type", "node");
  for (const TypeName& known : kTypes) {
    if (name == known.name) return known.type;
  }
  fields.report("unknown type '" + name + "', read as \"node\"");
  return Type::Node;
}

TextAlignment readAlignment(const SceneFileFields& fields) {
  const std::string align = fields.text("align", "left");
  if (align == "center") return TextAlignment::Center;
  if (align == "right") return TextAlignment::Right;
  if (align != "left") fields.reportInvalid("align", "\"left\", \"center\" or \"right\"");
  return TextAlignment::Left;
}

Node* createParticles(const SceneNodeDescription& description) {
  ParticleSystem* particles = ParticleSystem::create(description.particleFile);
  // The emitter has logged why; a plain node keeps the name, tag and place for
  // lookups.
  if (!particles) return Node::create();
  // A file that leaves out the active flag gets a stopped emitter, since read defaults it to
  // false.
  if (description.active) {
    particles->resetSystem();
  } else {
    particles->stopSystem();
  }
  return particles;
}

Node* createOwnNode(const SceneNodeDescription& description) {
  switch (description.type) {
    case Type::Sprite:
      return description.image.empty() ? Sprite::create() : Sprite::create(description.image);
    case Type::Button:
      return Button::create(description.normalImage, description.pressedImage,
                            description.disabledImage);
    case Type::Text:
      return Label::create(description.text, description.font, description.fontSize, {},
                           description.alignment);
    case Type::Particle:
      return createParticles(description);
    case Type::Node:
      break;
  }
  // Only plain nodes take their size from the file; the other types have returned above without
  // using it.
  Node* node = Node::create();
  node->setContentSize(description.size);
  return node;
}

}  // namespace

SceneNodeDescription SceneNodeDescription::read(const json_t* object, const std::string& fileName) {
  SceneNodeDescription description;
  // Read directly because the field reader needs the name for its own log lines. json_string_value
  // gives null for a missing or non-string name, and building a std::string from null is
  // undefined, hence the empty text below.
  const char* name = json_string_value(json_object_get(object, "name"));
  const SceneFileFields fields(object, fileName, std::string("node '") + (name ? name : "") + "'");
  description.type = readType(fields);
  description.name = fields.text("name");
  description.tag = fields.integer("tag", Node::kInvalidTag);
  description.position = fields.pair("position", {});
  // The default anchor depends on the type, so the type must be read before this point: a plain
  // node gets (0, 0), a sprite or text (0.5, 0.5).
  const float centred = description.type == Type::Node ? 0.0f : 0.5f;
  description.anchor = fields.pair("anchor", {centred, centred});
  const Vec2 size = fields.pair("size", {});
  // A negative side becomes 0: (-5, 20) is kept as (0, 20).
  description.size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  description.scale = fields.pair("scale", {1, 1});
  description.rotation = static_cast<float>(fields.number("rotation", 0));
  // Rounded and clamped before the cast, because a uint8_t would wrap: 300 becomes 255 rather than
  // 44, -5 becomes 0 and 127.6 becomes 128.
  description.opacity =
      static_cast<uint8_t>(std::clamp(std::lround(fields.number("opacity", 255)), 0L, 255L));
  description.color = fields.color("color", Color3B::white());
  description.visible = fields.flag("visible", true);
  description.z = fields.integer("z", 0);
  description.image = fields.text("image");
  description.normalImage = fields.text("normal");
  description.pressedImage = fields.text("pressed");
  description.disabledImage = fields.text("disabled");
  description.text = fields.text("text");
  description.font = fields.text("font");
  const double fontSize = fields.number("fontSize", description.fontSize);
  // The range is tested on the double, before narrowing. A size of 0, -3 or 5000 leaves the
  // default of 24 in place and is logged.
  if (fontSize > 0 && fontSize <= kLargestFontSize) {
    description.fontSize = static_cast<float>(fontSize);
  } else {
    fields.reportInvalid("fontSize", "a size from 0 to 1000 points");
  }
  description.alignment = readAlignment(fields);
  description.particleFile = fields.text("particle");
  description.active = fields.flag("active", false);
  // These two checks only report; the description is returned all the same and the node is still
  // built.
  if (description.type == Type::Text && description.font.empty()) fields.report("no font");
  if (description.type == Type::Button && description.normalImage.empty())
    fields.report("no normal image");
  if (const json_t* children = fields.array("children")) {
    size_t index;
    const json_t* child;
    json_array_foreach(children, index, child) {
      if (json_is_object(child)) {
        // Children keep their order in the file, and a skipped entry leaves no gap in the vector.
        description.children.push_back(read(child, fileName));
      } else {
        fields.report("child " + std::to_string(index) + " is not an object; skipped");
      }
    }
  }
  return description;
}

Node* SceneNodeDescription::instantiate() const {
  Node* node = createOwnNode(*this);
  node->setName(name);
  node->setTag(tag);
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  node->setScale(scale.x, scale.y);
  node->setRotation(rotation);
  node->setOpacity(opacity);
  node->setColor(color);
  node->setVisible(visible);
  // z is an argument of addChild, not a property set on the node itself, so the z of the root
  // description has no effect here. Children with equal z are added in file order.
  for (const SceneNodeDescription& child : children) node->addChild(child.instantiate(), child.z);
  return node;
}

}  // namespace engine
