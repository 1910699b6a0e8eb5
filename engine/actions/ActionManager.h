#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Steps the running actions of every node, in the order the nodes first got an action, so
// that replays are deterministic. Actions may be added or removed from inside a step.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  Action* actionByTag(int tag, Node* target) const;
  size_t numberOfRunningActionsInTarget(Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(double dt);

 private:
  struct Entry {
    Node* target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    bool removed = false;
  };
  Entry* find(Node* target) const;
  void compact();

  std::vector<Entry*> entries_;
  bool updating_ = false;
};

}  // namespace engine
