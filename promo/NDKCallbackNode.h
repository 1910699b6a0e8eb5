#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// A platform answer's callback: called on the target as (sender node, data), the data being
// the answer's parameters converted to engine objects (null when there were none).
using SEL_CallFuncND = void (engine::Node::*)(engine::Node*, void*);

// One registered callback of the platform bridge. The target is held weakly: the registry is
// never cleared when a scene goes, so an entry may outlive its target.
class NDKCallbackNode {
 public:
  NDKCallbackNode(const std::string& groupName, const std::string& messageName,
                  SEL_CallFuncND callback, engine::Node* callee);

  SEL_CallFuncND getSelector() const { return selector; }
  // Null once the target is gone.
  engine::Node* getTarget() const { return target.get(); }
  std::string getName() const { return name; }
  std::string getGroup() const { return group; }

 private:
  SEL_CallFuncND selector;
  std::string name;
  std::string group;
  engine::WeakHandle<engine::Node> target;
};
