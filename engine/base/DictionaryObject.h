#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Text keys to objects, retained; the key list keeps the order in which keys were first set.
class DictionaryObject : public Ref {
 public:
  // Autoreleased.
  static DictionaryObject* create() {
    auto* dictionary = new DictionaryObject();
    dictionary->autorelease();
    return dictionary;
  }
  // Setting a key again replaces its object in place.
  void set(const std::string& key, Ref* object) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = object;
        return;
      }
    }
    entries_.emplace_back(key, object);
  }
  // Null for a key that was never set.
  Ref* get(const std::string& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return entry.second.get();
    }
    return nullptr;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
  }
  size_t size() const { return entries_.size(); }

 private:
  DictionaryObject() = default;
  std::vector<std::pair<std::string, RefPtr<Ref>>> entries_;
};

}  // namespace engine
