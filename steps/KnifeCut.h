#pragma once

#include <functional>
#include <utility>

#include "engine/base/Vec2.h"

class ToolSlot;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The knife on a board, cutting in three taps: each tap rocks it down twice (1.35 s), and a
// tap counts only while the knife pulses, so none lands in a cut still running. What a cut
// shows is the step's, through the three moments of each cut.
class KnifeCut {
 public:
  static constexpr int kCuts = 3;
  static constexpr float kPulseTime = 0.4f;
  static constexpr double kCutSeconds = 1.35;

  struct Moments {
    // After the first rock down: the chop's sound and spray.
    std::function<void(int cut)> chop;
    // After the second: the cut shows.
    std::function<void(int cut)> reveal;
    // At the end of the cut; after cuts 1 and 2 the knife then pulses for the next tap.
    std::function<void(int cut)> done;
  };

  explicit KnifeCut(Moments moments) : moments_(std::move(moments)) {}

  // The knife lies on the board, pulsing for the first cut.
  void ready(engine::Sprite* knife);
  // A tap on the pulsing knife starts the next cut; true when it did.
  bool tap(engine::Vec2 point);
  // The fruit steps' knife: the tool becomes the knife lying on the board, anchored at its
  // handle's end, and waits for its first cut.
  void layOnBoard(ToolSlot& tool, engine::Vec2 place, int z);
  // The spray of pieces a chop throws up from the middle of the node's top edge.
  static void sprayFrom(engine::Node* node);
  // A fruit chop: the first cut clicks with its pick sound, every cut sounds the knife and
  // throws up pieces.
  static void chopFruit(int cut, const char* knifeSound, engine::Node* knife);
  // The cut the next tap makes (1 to 3), or 0 while none may be made.
  int cutReady() const { return mayCut_ ? cutsMade_ + 1 : 0; }
  int cutsMade() const { return cutsMade_; }

 private:
  void invite();

  Moments moments_;
  engine::Sprite* knife_ = nullptr;
  int cutsMade_ = 0;
  bool mayCut_ = false;
};
