#pragma once

#include <string>

#include "formats/JsonValue.h"

// One node of a scene-editor file, built with chained setters; only fields that are set are
// written, so the engine's defaults apply to the rest.
class SceneNode {
 public:
  static SceneNode node(const std::string& name);
  static SceneNode sprite(const std::string& name, const std::string& image);
  static SceneNode button(const std::string& name, const std::string& normal,
                          const std::string& pressed);
  static SceneNode text(const std::string& name, const std::string& text, const std::string& font,
                        double fontSize);
  static SceneNode particle(const std::string& name, const std::string& plist, bool active);

  SceneNode& tag(int value);
  SceneNode& position(double x, double y);
  SceneNode& anchor(double x, double y);
  SceneNode& size(double width, double height);
  SceneNode& scale(double x, double y);
  SceneNode& scale(double uniform) { return scale(uniform, uniform); }
  SceneNode& rotation(double degrees);
  SceneNode& opacity(int value);
  SceneNode& color(int r, int g, int b);
  SceneNode& visible(bool value);
  SceneNode& z(int value);
  SceneNode& align(const std::string& value);
  SceneNode& disabledImage(const std::string& image);
  SceneNode& add(const SceneNode& child);

  // The node with its children, as the file holds it.
  JsonValue toJson() const;

 private:
  SceneNode(const char* type, const std::string& name);

  JsonValue json_ = JsonValue::object();
  JsonValue children_ = JsonValue::array();
  bool hasChildren_ = false;
};
