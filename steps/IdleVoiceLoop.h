#pragma once

namespace engine {
class Node;
}  // namespace engine

// The cook's prompts while the player idles: 5 s, the first line, 10 s, the second, and
// round again, on the scene layer, until the scene's actions are stopped.
class IdleVoiceLoop {
 public:
  static constexpr double kFirstWait = 5;
  static constexpr double kSecondWait = 10;

  static void run(engine::Node* layer, const char* promptA, const char* promptB);
};
