#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  assert(listener && node && "a scene-graph listener needs a listener and a node");
  assert(!listener->registered_ && "this listener is already registered");
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->registered_ = true;
  listener->paused_ = !node->isRunning();
  registrations_.push_back({listener});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  assert(listener && "addEventListenerWithFixedPriority of a null listener");
  assert(priority != 0 && "fixed priority 0 belongs to the scene graph");
  assert(!listener->registered_ && "this listener is already registered");
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->registered_ = true;
  listener->paused_ = false;
  registrations_.push_back({listener});
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  for (Registration& registration : registrations_) {
    if (registration.listener.get() == listener && !registration.removed) {
      registration.removed = true;
      listener->registered_ = false;
    }
  }
  std::erase_if(claims_,
                [listener](const Claim& claim) { return claim.listener.get() == listener; });
  compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  for (Registration& registration : registrations_) {
    if (!registration.removed && registration.listener->node_ == node) {
      registration.removed = true;
      registration.listener->registered_ = false;
    }
  }
  std::erase_if(claims_, [node](const Claim& claim) { return claim.listener->node_ == node; });
  if (recursive) {
    for (Node* child : node->children()) removeEventListenersForTarget(child, true);
  }
  compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (Registration& registration : registrations_) {
    registration.removed = true;
    registration.listener->registered_ = false;
  }
  claims_.clear();
  compact();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  for (Registration& registration : registrations_) {
    if (registration.listener->node_ == node) registration.listener->paused_ = true;
  }
  if (recursive) {
    for (Node* child : node->children()) pauseEventListenersForTarget(child, true);
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  for (Registration& registration : registrations_) {
    if (registration.listener->node_ == node) registration.listener->paused_ = false;
  }
  if (recursive) {
    for (Node* child : node->children()) resumeEventListenersForTarget(child, true);
  }
}

size_t EventDispatcher::listenerCount() const {
  return static_cast<size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                           [](const Registration& r) { return !r.removed; }));
}

void EventDispatcher::compact() {
  if (dispatchDepth_ > 0) return;
  std::erase_if(registrations_, [](const Registration& r) { return r.removed; });
}

void EventDispatcher::collectSceneGraphOrder(Node* node, std::vector<Node*>& order) const {
  node->sortAllChildren();
  const auto& children = node->children();
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
    collectSceneGraphOrder(children[i], order);
  order.push_back(node);
  for (; i < children.size(); ++i) collectSceneGraphOrder(children[i], order);
}

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Kind kind) {
  std::vector<EventListener*> before, after, graph;
  for (const Registration& registration : registrations_) {
    EventListener* listener = registration.listener.get();
    if (registration.removed || listener->kind_ != kind) continue;
    if (listener->node_) {
      graph.push_back(listener);
    } else {
      (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
    }
  }
  const auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ < b->fixedPriority_;
  };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);

  std::vector<EventListener*> ordered = before;
  if (!graph.empty()) {
    // Drawing order: tree order, then global z; the last drawn is asked first.
    std::vector<Node*> drawOrder;
    Node* root = SceneManager::instance().runningScene();
    if (root) collectSceneGraphOrder(root, drawOrder);
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const Node* a, const Node* b) {
      return a->globalZOrder() < b->globalZOrder();
    });
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
      for (EventListener* listener : graph) {
        if (listener->node_ == *node) ordered.push_back(listener);
      }
    }
  }
  ordered.insert(ordered.end(), after.begin(), after.end());
  return ordered;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Touch& touch) {
  if (!enabled_) return;
  ++dispatchDepth_;
  // Hold the listeners: a callback may remove them or their nodes.
  if (phase == TouchPhase::Began) {
    std::vector<RefPtr<EventListener>> listeners;
    for (EventListener* listener : orderedListeners(EventListener::Kind::Touch))
      listeners.emplace_back(listener);
    for (auto& held : listeners) {
      auto* listener = static_cast<TouchListener*>(held.get());
      if (!listener->registered_ || listener->paused_ || !listener->enabled_ ||
          !listener->onTouchBegan)
        continue;
      Touch copy = touch;
      if (!listener->onTouchBegan(copy)) continue;
      if (listener->registered_) claims_.push_back({touch.id, listener});
      if (listener->isSwallowTouches()) break;
    }
  } else {
    std::vector<RefPtr<TouchListener>> claimed;
    for (const Claim& claim : claims_) {
      if (claim.touchId == touch.id) claimed.push_back(claim.listener);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
      std::erase_if(claims_, [&touch](const Claim& claim) { return claim.touchId == touch.id; });
    }
    for (auto& listener : claimed) {
      if (!listener->registered_ || listener->paused_ || !listener->enabled_) continue;
      Touch copy = touch;
      const auto& callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                             : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                          : listener->onTouchCancelled;
      if (callback) callback(copy);
      if (listener->isSwallowTouches()) break;
    }
  }
  --dispatchDepth_;
  compact();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  if (!enabled_) return;
  ++dispatchDepth_;
  std::vector<RefPtr<EventListener>> listeners;
  for (EventListener* listener : orderedListeners(EventListener::Kind::Keyboard))
    listeners.emplace_back(listener);
  for (auto& held : listeners) {
    auto* listener = static_cast<KeyboardListener*>(held.get());
    if (!listener->registered_ || listener->paused_ || !listener->enabled_) continue;
    const auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (callback) callback(key);
  }
  --dispatchDepth_;
  compact();
}

}  // namespace engine
