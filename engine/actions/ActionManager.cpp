#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Entry* ActionManager::find(Node* target) const {
  for (Entry* entry : entries_) {
    if (entry->target == target && !entry->removed) return entry;
  }
  return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  assert(action && target && "addAction needs an action and a target");
  Entry* entry = find(target);
  if (!entry) {
    entry = new Entry{target, {}, paused};
    // The target stays alive while it has running actions.
    target->retain();
    entries_.push_back(entry);
  }
  entry->actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
  // The list is compacted once at the end: stopping an action may add or drop entries, and a
  // compaction inside the loop would pull entries from under it.
  const bool wasUpdating = updating_;
  updating_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry* entry = entries_[i];
    if (!entry->removed) removeAllActionsFromTarget(entry->target);
  }
  updating_ = wasUpdating;
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // Mark first: stopping an action may release the target's last reference.
  entry->removed = true;
  auto actions = std::move(entry->actions);
  entry->actions.clear();
  for (auto& action : actions) action->stop();
  actions.clear();
  if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
  for (Entry* entry : entries_) {
    if (entry->removed) continue;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), RefPtr<Action>(action));
    if (it != entry->actions.end()) {
      RefPtr<Action> keep = *it;
      entry->actions.erase(it);
      keep->stop();
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Action* action = actionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
  if (Entry* entry = find(target)) {
    for (const auto& action : entry->actions) {
      if (action->tag() == tag) return action.get();
    }
  }
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
  Entry* entry = find(target);
  return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(double dt) {
  updating_ = true;
  // Entries and actions added during this update start stepping next frame, wherever they
  // were added: a delay started from a callback lasts its full time.
  const size_t count = entries_.size();
  std::vector<RefPtr<Action>> stepping;
  for (size_t i = 0; i < count; ++i) {
    Entry* entry = entries_[i];
    if (entry->removed || entry->paused) continue;
    stepping = entry->actions;
    for (RefPtr<Action>& action : stepping) {
      if (entry->removed || entry->paused) break;
      auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
      if (it == entry->actions.end() || action->target() == nullptr) continue;
      action->step(dt);
      if (entry->removed || !action->isDone() || action->target() == nullptr) continue;
      action->stop();
      it = std::find(entry->actions.begin(), entry->actions.end(), action);
      if (it != entry->actions.end()) entry->actions.erase(it);
    }
  }
  updating_ = false;
  compact();
}

void ActionManager::compact() {
  std::vector<Entry*> gone;
  std::erase_if(entries_, [&gone](Entry* entry) {
    if (entry->removed || entry->actions.empty()) {
      gone.push_back(entry);
      return true;
    }
    return false;
  });
  // Release after the list is consistent: a destructor may start new actions.
  for (Entry* entry : gone) {
    Node* target = entry->target;
    delete entry;
    target->release();
  }
}

}  // namespace engine
