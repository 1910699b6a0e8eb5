#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph: a transform, a drawing order, colour and opacity, children,
// actions and scheduled callbacks. Positions are in the parent's space; a positive rotation
// turns clockwise.
class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();
  // Second stage of construction; a factory drops the object when it returns false.
  virtual bool init() { return true; }

  // Transform.
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 position() const { return position_; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  void setAnchorPoint(Vec2 anchor);
  Vec2 anchorPoint() const { return anchorPoint_; }
  // When set, the position names the bottom-left corner of the content while scaling and
  // rotation still happen about the anchor point (layers and scenes work this way).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  Vec2 anchorPointInPoints() const;
  virtual void setContentSize(Size size);
  Size contentSize() const { return contentSize_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float scaleX, float scaleY);
  void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
  void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees);
  float rotation() const { return rotation3D_.z; }
  // x and y turn about the horizontal and vertical axes and are drawn in perspective;
  // z is the ordinary clockwise rotation.
  void setRotation3D(Vec3 degrees);
  Vec3 rotation3D() const { return rotation3D_; }

  const Mat4& nodeToParentTransform() const;
  Mat4 nodeToWorldTransform() const;
  Mat4 worldToNodeTransform() const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  // Relative to the anchor point rather than the bottom-left corner of the content.
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  // The content rectangle carried into the parent's space.
  Rect boundingBox() const;

  // Drawing order and appearance.
  void setLocalZOrder(int z);
  int localZOrder() const { return localZOrder_; }
  void setGlobalZOrder(float z) { globalZOrder_ = z; }
  float globalZOrder() const { return globalZOrder_; }
  uint64_t orderOfArrival() const { return orderOfArrival_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t opacity() const { return opacity_; }
  uint8_t displayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(Color3B color);
  Color3B color() const { return color_; }
  Color3B displayedColor() const { return displayedColor_; }
  // Children take on this node's opacity or tint only when asked to.
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // Identity.
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  // Tree.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  const std::vector<Node*>& children() const { return children_; }
  size_t childrenCount() const { return children_.size(); }
  Node* parent() const { return parent_; }
  void removeFromParent(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void reorderChild(Node* child, int localZOrder);
  // Sorts children by local z, ties in order of arrival (stable).
  void sortAllChildren();
  // The scene at the root of this node's tree, if any.
  Node* rootNode();

  // Life cycle, called by the tree; overriders call the base.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and callbacks and drops event listeners, recursively.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Actions and scheduled callbacks.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* actionByTag(int tag) const;
  size_t numberOfRunningActions() const;
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  // Pauses and resumes actions, callbacks and event listeners of this node (not its children).
  virtual void pause();
  virtual void resume();

  // Drawing; the renderer calls visit on the root each frame. Overridden by nodes that draw
  // their children somewhere else first (render to texture).
  virtual void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                     Color3B parentColor);
  virtual void draw(Renderer& renderer, const Mat4& transform) {
    (void)renderer;
    (void)transform;
  }

 protected:
  Node();
  ~Node() override;
  void updateDisplayedOpacity(uint8_t parentOpacity);
  void updateDisplayedColor(Color3B parentColor);
  void markTransformDirty() { transformDirty_ = true; }

 private:
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, size_t index, bool cleanup);

  Vec2 position_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  Vec3 rotation3D_;
  mutable Mat4 transform_;
  mutable bool transformDirty_ = true;

  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  uint8_t displayedOpacity_ = 255;
  Color3B color_;
  Color3B displayedColor_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  int tag_ = kInvalidTag;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool childrenOrderDirty_ = false;
  bool running_ = false;
};

}  // namespace engine
