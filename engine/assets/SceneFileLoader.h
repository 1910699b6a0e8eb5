#pragma once

#include <string>

namespace engine {

class Node;
class Timeline;

// Reads scene-editor files (docs/formats/scene-file.md): the node tree, and the timeline
// that animates it. Each call makes a fresh copy, so one file can give several nodes and
// several timelines; the file itself is read and parsed once, then kept. A file that is
// missing or malformed gives null and one log line.
class SceneFileLoader {
 public:
  static Node* createNode(const std::string& fileName);
  // Run it on the node made from the same file: node->runAction(timeline).
  static Timeline* createTimeline(const std::string& fileName);
  // Forgets the kept files, so that the next call reads them again.
  static void purgeCache();
};

}  // namespace engine
