#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

class Node;

// Lookups of a node deep in a tree (an armature's bones, a scene file's items): each step is
// a direct child of the previous one. A missing step gives null and a log line naming it.
Node* findNodeByNamePath(Node* root, std::initializer_list<std::string_view> names);
Node* findNodeByTagPath(Node* root, std::initializer_list<int> tags);

}  // namespace engine
