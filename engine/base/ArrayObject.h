#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An ordered sequence of objects that retains what it holds.
class ArrayObject : public Ref {
 public:
  // Autoreleased.
  static ArrayObject* create(size_t capacity = 0) {
    auto* array = new ArrayObject();
    array->items_.reserve(capacity);
    array->autorelease();
    return array;
  }
  void append(Ref* object) { items_.emplace_back(object); }
  size_t size() const { return items_.size(); }
  size_t capacity() const { return items_.capacity(); }
  Ref* at(size_t index) const { return items_.at(index).get(); }

 private:
  ArrayObject() = default;
  std::vector<RefPtr<Ref>> items_;
};

}  // namespace engine
