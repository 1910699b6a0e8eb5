/*
 * Builds scene nodes as JSON objects. A factory writes the type, the name and the fields of that
 * type, then chained setters each write one key. Children are gathered in an array of their own
 * and joined to the node only by toJson, which works on a copy. Ranges are not checked, nor
 * whether a field suits the node's type.
 */
#include "formats/SceneNode.h"

// Runs before any other field is set, and since dump keeps insertion order, type and name come
// first in the file.
SceneNode::SceneNode(const char* type, const std::string& name) {
  json_.set("type", JsonValue::text(type));
  json_.set("name", JsonValue::text(name));
}

SceneNode SceneNode::node(const std::string& name) {
  return SceneNode("node", name);
}

SceneNode SceneNode::sprite(const std::string& name, const std::string& image) {
  SceneNode result("sprite", name);
  // An empty name leaves the key out altogether instead of writing an empty string.
  if (!image.empty()) result.json_.set("image", JsonValue::text(image));
  return result;
}

// Both images are written even when empty; the optional third one is added with disabledImage.
SceneNode SceneNode::button(const std::string& name, const std::string& normal,
                            const std::string& pressed) {
  SceneNode result("button", name);
  result.json_.set("normal", JsonValue::text(normal));
  result.json_.set("pressed", JsonValue::text(pressed));
  return result;
}

SceneNode SceneNode::text(const std::string& name, const std::string& text, const std::string& font,
                          double fontSize) {
  SceneNode result("text", name);
  result.json_.set("text", JsonValue::text(text));
  result.json_.set("font", JsonValue::text(font));
  result.json_.set("fontSize", JsonValue::number(fontSize));
  return result;
}

// The active flag is written in both states, so false is explicit in the file.
SceneNode SceneNode::particle(const std::string& name, const std::string& plist, bool active) {
  SceneNode result("particle", name);
  result.json_.set("particle", JsonValue::text(plist));
  result.json_.set("active", JsonValue::boolean(active));
  return result;
}

// Like the other setters, a second call replaces the first: tag(1).tag(2) leaves 2.
SceneNode& SceneNode::tag(int value) {
  json_.set("tag", JsonValue::number(value));
  return *this;
}

SceneNode& SceneNode::position(double x, double y) {
  json_.set("position", JsonValue::pair(x, y));
  return *this;
}

SceneNode& SceneNode::anchor(double x, double y) {
  json_.set("anchor", JsonValue::pair(x, y));
  return *this;
}

SceneNode& SceneNode::size(double width, double height) {
  json_.set("size", JsonValue::pair(width, height));
  return *this;
}

SceneNode& SceneNode::scale(double x, double y) {
  json_.set("scale", JsonValue::pair(x, y));
  return *this;
}

// Goes through JsonValue::number, so 90.0 is written as 90 and 33.33333 as 33.3333.
SceneNode& SceneNode::rotation(double degrees) {
  json_.set("rotation", JsonValue::number(degrees));
  return *this;
}

SceneNode& SceneNode::opacity(int value) {
  json_.set("opacity", JsonValue::number(value));
  return *this;
}

// Three numbers in the order red, green, blue; opacity is a separate key.
SceneNode& SceneNode::color(int r, int g, int b) {
  JsonValue rgb = JsonValue::array();
  rgb.append(JsonValue::number(r)).append(JsonValue::number(g)).append(JsonValue::number(b));
  json_.set("color", std::move(rgb));
  return *this;
}

SceneNode& SceneNode::visible(bool value) {
  json_.set("visible", JsonValue::boolean(value));
  return *this;
}

SceneNode& SceneNode::z(int value) {
  json_.set("z", JsonValue::number(value));
  return *this;
}

SceneNode& SceneNode::align(const std::string& value) {
  json_.set("align", JsonValue::text(value));
  return *this;
}

// The key is "disabled", shorter than the method's name.
SceneNode& SceneNode::disabledImage(const std::string& image) {
  json_.set("disabled", JsonValue::text(image));
  return *this;
}

// Takes a snapshot of the child, so finish the child and its own children first: later changes to
// it do not reach this node. Children keep the order in which they were added.
SceneNode& SceneNode::add(const SceneNode& child) {
  children_.append(child.toJson());
  hasChildren_ = true;
  return *this;
}

JsonValue SceneNode::toJson() const {
  // A deep copy, so "children" is never stored in json_ and the node can be extended and written
  // again.
  JsonValue result = json_;
  if (hasChildren_) result.set("children", children_);
  return result;
}
