/*
 * Walks down a node tree one direct child at a time, by name or by tag. Both public lookups hand
 * their own child lookup and step formatter to one shared template, which stops and logs at the
 * first step that fails.
 */
#include "engine/scene/NodePath.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

template <class Step, class Lookup, class Describe>
Node* followPath(Node* root, std::initializer_list<Step> path, Lookup lookup, Describe describe) {
  Node* node = root;
  size_t index = 0;
  for (const Step& step : path) {
    // A null root fails here at step 1 like a missing child would. An empty path skips the loop,
    // so root itself comes back, null included, with nothing logged.
    Node* next = node ? lookup(node, step) : nullptr;
    if (!next) {
      std::string whole;
      for (const Step& each : path) whole += (whole.empty() ? "" : "/") + describe(each);
      logMessage(LogPriority::Warn, "nodes", "no child %s at step %zu of %s%s",
                 describe(step).c_str(), index + 1, whole.c_str(),
                 root ? "" : " (the root is null)");
      return nullptr;
    }
    node = next;
    ++index;
  }
  return node;
}

}  // namespace

Node* findNodeByNamePath(Node* root, std::initializer_list<std::string_view> names) {
  return followPath(
      root, names, [](Node* node, std::string_view name) { return node->childByName(name); },
      [](std::string_view name) { return std::string(name); });
}

Node* findNodeByTagPath(Node* root, std::initializer_list<int> tags) {
  return followPath(
      root, tags, [](Node* node, int tag) { return node->childByTag(tag); },
      [](int tag) { return std::to_string(tag); });
}

}  // namespace engine
