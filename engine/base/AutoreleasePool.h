#pragma once

#include <vector>

namespace engine {

class Ref;

// Deferred release: objects made by factories live at least until the end of the frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Ref* object) { objects_.push_back(object); }
  // Releases everything added so far, including objects added while draining.
  void drain();
  bool contains(const Ref* object) const;

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
