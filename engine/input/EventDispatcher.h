#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Routes touches and keys to listeners. Scene-graph listeners are asked in the order the
// tree is drawn, topmost first; fixed-priority listeners with a negative priority come
// before them and those with a positive one after, lowest value first. Listeners may be
// added or removed from inside a callback; listeners of paused or removed nodes never fire.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // A null listener or node, or a listener registered twice, is logged and ignored.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // priority must not be 0, which is the scene graph's (logged and ignored).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* node, bool recursive);
  void resumeEventListenersForTarget(Node* node, bool recursive);
  // While disabled (during a scene transition) nothing is dispatched, and fingers lifted
  // meanwhile free their claims silently.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  size_t listenerCount() const;

  // Touches in design points. A touch that begins under the id of one that never ended
  // first cancels the old one for its claimers.
  void dispatchTouch(TouchPhase phase, const Touch& touch);
  void dispatchKey(KeyCode key, bool pressed);

 private:
  struct Registration {
    RefPtr<EventListener> listener;
    bool removed = false;
  };
  struct Claim {
    int touchId;
    RefPtr<TouchListener> listener;
  };
  static bool canFire(const EventListener& listener);
  bool acceptsNewListener(const EventListener* listener) const;
  void setPausedForTarget(Node* node, bool recursive, bool paused);
  std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Kind kind);
  void collectSceneGraphOrder(Node* node, std::vector<Node*>& order) const;
  void beginTouch(const Touch& touch);
  void deliverToClaimers(TouchPhase phase, const Touch& touch);
  void dropClaims(int touchId);
  void compact();

  std::vector<Registration> registrations_;
  std::vector<Claim> claims_;
  int dispatchDepth_ = 0;
  bool enabled_ = true;
};

}  // namespace engine
