#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A text as a reference-counted object, for generic containers of objects.
class StringObject : public Ref {
 public:
  // Autoreleased.
  static StringObject* create(std::string text) {
    auto* object = new StringObject(std::move(text));
    object->autorelease();
    return object;
  }
  const std::string& text() const { return text_; }

 private:
  explicit StringObject(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace engine
