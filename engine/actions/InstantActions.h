#pragma once

#include "engine/actions/InstantAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Makes the node visible.
class Show : public InstantAction {
 public:
  static Show* create();

 protected:
  void execute() override;

 private:
  Show() = default;
};

// Makes the node invisible.
class Hide : public InstantAction {
 public:
  static Hide* create();

 protected:
  void execute() override;

 private:
  Hide() = default;
};

// Flips the node's visibility.
class ToggleVisibility : public InstantAction {
 public:
  static ToggleVisibility* create();

 protected:
  void execute() override;

 private:
  ToggleVisibility() = default;
};

// Takes the node out of its parent, by default with cleanup, which stops its actions: the
// rest of a sequence after it does not run.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create(bool cleanup = true);

 protected:
  void execute() override;

 private:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  bool cleanup_;
};

// Puts the node at a position.
class Place : public InstantAction {
 public:
  static Place* create(Vec2 position);

 protected:
  void execute() override;

 private:
  explicit Place(Vec2 position) : position_(position) {}
  Vec2 position_;
};

}  // namespace engine
