#pragma once

#include <string>

namespace engine {

class Node;
class Timeline;

// Reads scene-editor files (docs/formats/scene-file.md): the node tree, and the timeline
// that animates it. Each call reads a fresh copy, so one file can give several nodes and
// several timelines. A file that is missing or malformed gives null and one log line.
class SceneFileLoader {
 public:
  static Node* createNode(const std::string& fileName);
  // Run it on the node made from the same file: node->runAction(timeline).
  static Timeline* createTimeline(const std::string& fileName);
};

}  // namespace engine
