/*
 * Implements the scene tree: ownership of children, transforms, life cycle and drawing. Adding a
 * child retains it and, in a running tree, enters it at once; removing it runs exit, optional
 * cleanup and release in that order. Transform setters only mark the local matrix dirty, and it is
 * rebuilt when next asked for. Drawing walks down from the root, passing world transform, opacity
 * and colour as arguments. Actions, scheduled callbacks and event listeners live in the scene
 * manager's services, keyed by the node, which pauses and resumes them as it exits and enters.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// One counter serves all nodes and only grows, so a later arrival has the larger number whichever
// parent it joins.
uint64_t nextOrderOfArrival() {
  static uint64_t counter = 0;
  return ++counter;
}

// Multiplies two values on a 0 to 255 scale, rounding to nearest: 128 and 127 give (16256 + 127) /
// 255 = 64. A factor of 255 leaves the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

const std::string kUpdateKey = "__update";

}  // namespace

Node* Node::create() {
  auto* node = new Node();
  node->autorelease();
  return node;
}

Node::Node() = default;

Node::~Node() {
  // Children that someone else still retains live on, so their parent pointer has to be cleared
  // before this node is gone.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  // A node dropped without cleanup must not leave callbacks or listeners pointing at it.
  SceneManager& manager = SceneManager::instance();
  manager.scheduler().unscheduleAllForTarget(this);
  manager.eventDispatcher().removeEventListenersForTarget(this, false);
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchorPoint_ = anchor;
  transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  transformDirty_ = true;
}

// The anchor is a fraction of the content size: (0.5, 0.5) of 200 by 100 gives (100, 50).
Vec2 Node::anchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The anchor offset depends on the size, so the matrix has to be rebuilt although the position is
// the same.
void Node::setContentSize(Size size) {
  contentSize_ = size;
  transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  transformDirty_ = true;
}

// Changes only the z turn; any tilt about x or y stays.
void Node::setRotation(float degrees) {
  rotation3D_.z = degrees;
  transformDirty_ = true;
}

void Node::setRotation3D(Vec3 degrees) {
  rotation3D_ = degrees;
  transformDirty_ = true;
}

// The matrix is cached in mutable members, which lets a const method rebuild it. Whatever changes
// one of its inputs must set transformDirty_, or the old matrix keeps being returned.
const Mat4& Node::nodeToParentTransform() const {
  if (transformDirty_) {
    const Vec2 anchor = anchorPointInPoints();
    // The origin is where the anchor point lands in the parent. When the anchor is ignored for
    // positioning, adding it makes the position name the bottom-left corner of the unscaled
    // content.
    const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    if (rotation3D_.x == 0 && rotation3D_.y == 0) {
      // The common flat case, written out: moving sprites recompute this every frame.
      const Mat4 turn =
          rotation3D_.z != 0 ? Mat4::rotationClockwise(rotation3D_.z) : Mat4::identity();
      Mat4 t;
      t.m[0] = turn.m[0] * scaleX_;
      t.m[1] = turn.m[1] * scaleX_;
      t.m[4] = turn.m[4] * scaleY_;
      t.m[5] = turn.m[5] * scaleY_;
      // Places the anchor point exactly on the origin. With content 100 by 50, a centred anchor,
      // scale 2 and position (200, 100), the corner lands at 200 - 2 * 50 = 100 and 100 - 2 * 25 =
      // 50.
      t.m[12] = origin.x - t.m[0] * anchor.x - t.m[4] * anchor.y;
      t.m[13] = origin.y - t.m[1] * anchor.x - t.m[5] * anchor.y;
      transform_ = t;
    } else {
      // The product applies from right to left: shift the anchor to zero, scale, turn about x, y
      // and z, then move to the origin. Changing the order changes the picture.
      Mat4 t = Mat4::translation(origin.x, origin.y);
      if (rotation3D_.z != 0) t = t * Mat4::rotationClockwise(rotation3D_.z);
      if (rotation3D_.y != 0) t = t * Mat4::rotationAboutY(rotation3D_.y);
      if (rotation3D_.x != 0) t = t * Mat4::rotationAboutX(rotation3D_.x);
      if (scaleX_ != 1 || scaleY_ != 1) t = t * Mat4::scaling(scaleX_, scaleY_);
      if (anchor.x != 0 || anchor.y != 0) t = t * Mat4::translation(-anchor.x, -anchor.y);
      transform_ = t;
    }
    transformDirty_ = false;
  }
  return transform_;
}

// Worked out anew on each call by walking up to the root. Because no world matrix is stored,
// moving a parent need not mark its descendants dirty.
Mat4 Node::nodeToWorldTransform() const {
  Mat4 t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Mat4 Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + anchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - anchorPointInPoints();
}

// Covers this node's own content size only; children that stick out are not counted.
Rect Node::boundingBox() const {
  return nodeToParentTransform().transformRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// A parented node goes through reorderChild() so that the parent knows to sort again. Even an
// unchanged z then moves it above siblings of equal z.
void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
}

void Node::setColor(Color3B color) {
  color_ = color;
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
}

void Node::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
}

// Called from visit(), so the displayed values follow a change of opacity or colour only when the
// node is next visited.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  displayedOpacity_ = multiply(opacity_, parentOpacity);
}

void Node::updateDisplayedColor(Color3B parentColor) {
  displayedColor_ = {multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                     multiply(color_.b, parentColor.b)};
}

void Node::addChild(Node* child) {
  // A null child gets z 0 here so that the assertion in the overload is what reports it.
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  // Assertions disappear when NDEBUG is defined, so callers must keep these rules themselves.
  assert(child && "addChild of a null node");
  assert(child->parent_ == nullptr && "addChild of a node that already has a parent");
  assert(child != this && "a node cannot be its own child");
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  addChild(child, localZOrder);
  child->tag_ = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  addChild(child, localZOrder);
  child->name_ = name;
}

void Node::insertChild(Node* child, int localZOrder) {
  // children_ holds plain pointers; this reference is what keeps the child alive, and
  // detachChild() or the destructor gives it back.
  child->retain();
  children_.push_back(child);
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  childrenOrderDirty_ = true;
  // A child added to a tree that is not running waits for the parent's own onEnter() instead.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Searches direct children only and returns the first match in their current order, which sorting
// can change when tags repeat.
Node* Node::childByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::childByName(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// A pointer that is not a direct child, null included, is ignored.
void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end())
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (Node* child = childByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
  // The child exits and is cleaned up while still attached, so its overrides can still reach the
  // parent.
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup, a child that was running keeps its actions, callbacks and listeners paused,
  // and they resume when it is added again.
  if (cleanup) child->cleanup();
  // onExit may have changed the list; find the child again.
  if (index >= children_.size() || children_[index] != child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A callback has already detached the child and given up the tree's reference; going on would
    // release it twice.
    if (it == children_.end()) return;
    index = static_cast<size_t>(it - children_.begin());
  }
  // Release comes last because it may destroy the child.
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
  assert(child && child->parent_ == this && "reorderChild of a node that is not a child");
  child->localZOrder_ = localZOrder;
  // A fresh arrival number puts the child above siblings that share its new z.
  child->orderOfArrival_ = nextOrderOfArrival();
  childrenOrderDirty_ = true;
}

// Sorting waits until the order is needed, in visit() or a menu's hit test, so many additions cost
// one sort.
void Node::sortAllChildren() {
  if (!childrenOrderDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenOrderDirty_ = false;
}

Node* Node::rootNode() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

void Node::onEnter() {
  // Set before the children enter: a child added from one of their callbacks is then entered by
  // insertChild(), and it is not in the copy below.
  running_ = true;
  // Iterate over a copy: an onEnter may add or remove siblings.
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    // The copy keeps removed children alive, but those no longer attached here must not be
    // entered.
    if (child->parent_ == this) child->onEnter();
  }
  resume();
}

void Node::onEnterTransitionDidFinish() {
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

// Pauses this node before its children exit. With running_ already false, a child added meanwhile
// is not entered.
void Node::onExit() {
  pause();
  running_ = false;
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onExit();
  }
}

// Stops this node's own work first, then recurses over a retained copy, since an overridden
// cleanup may change the list.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  SceneManager::instance().eventDispatcher().removeEventListenersForTarget(this, false);
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) child->cleanup();
}

Action* Node::runAction(Action* action) {
  if (!action) {
    logMessage(LogPriority::Error, "nodes", "runAction of a null action on %s", name_.c_str());
    return nullptr;
  }
  // The last argument starts the action paused while the node is not running; resume(), called
  // from onEnter(), sets it going. Scheduled callbacks below follow the same rule.
  SceneManager::instance().actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  SceneManager::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  SceneManager::instance().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  SceneManager::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
  return SceneManager::instance().actionManager().actionByTag(tag, const_cast<Node*>(this));
}

size_t Node::numberOfRunningActions() const {
  return SceneManager::instance().actionManager().numberOfRunningActionsInTarget(
      const_cast<Node*>(this));
}

void Node::scheduleUpdate() {
  SceneManager::instance().scheduler().scheduleUpdate([this](float dt) { update(dt); }, this,
                                                      !running_);
}

void Node::unscheduleUpdate() {
  SceneManager::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  // Repeats forever at the interval with no initial delay; scheduleOnce() instead passes zero
  // repeats and puts its time in the delay.
  SceneManager::instance().scheduler().schedule(std::move(callback), this, interval,
                                                Scheduler::kRepeatForever, 0, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  SceneManager::instance().scheduler().schedule(std::move(callback), this, 0, 0, delay, !running_,
                                                key);
}

void Node::unschedule(const std::string& key) {
  SceneManager::instance().scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
  SceneManager::instance().scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
  SceneManager& manager = SceneManager::instance();
  manager.scheduler().pauseTarget(this);
  manager.actionManager().pauseTarget(this);
  manager.eventDispatcher().pauseEventListenersForTarget(this, false);
}

void Node::resume() {
  SceneManager& manager = SceneManager::instance();
  manager.scheduler().resumeTarget(this);
  manager.actionManager().resumeTarget(this);
  manager.eventDispatcher().resumeEventListenersForTarget(this, false);
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                 Color3B parentColor) {
  // A hidden node hides its whole subtree, and the displayed values below it are not refreshed.
  if (!visible_) return;
  const Mat4 world = parentTransform * nodeToParentTransform();
  updateDisplayedOpacity(parentOpacity);
  updateDisplayedColor(parentColor);
  // Without cascading, children start again from full opacity and white, so even what this node
  // inherited stops here.
  const uint8_t childOpacity = cascadeOpacity_ ? displayedOpacity_ : 255;
  const Color3B childColor = cascadeColor_ ? displayedColor_ : Color3B::white();
  sortAllChildren();
  size_t i = 0;
  // Children with negative z are drawn before the node and so lie behind it. With z values -1, 0
  // and 2 the order is -1, the node itself, 0, 2; the second loop carries on from the same index.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, world, childOpacity, childColor);
  draw(renderer, world);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, childOpacity, childColor);
}

}  // namespace engine
