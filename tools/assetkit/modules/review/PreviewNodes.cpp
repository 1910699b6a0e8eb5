/*
 * Creates nodes, sets their position and scale, and attaches them to a parent. sprite and rig both
 * go through place, which passes a null child back as null but expects a valid parent.
 */
#include "modules/review/PreviewNodes.h"

#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace preview {

engine::Node* place(engine::Node* parent, engine::Node* child, float x, float y, float scale,
                    int z) {
  if (!child) return nullptr;
  child->setPosition(x, y);
  child->setScale(scale);
  parent->addChild(child, z);
  return child;
}

engine::Node* sprite(engine::Node* parent, const std::string& image, float x, float y, float scale,
                     int z) {
  return place(parent, engine::Sprite::create(image), x, y, scale, z);
}

engine::Node* rig(engine::Node* parent, const std::string& file, const std::string& animation,
                  float x, float y, float scale, int z) {
  engine::Node* node = place(parent, engine::SceneFileLoader::createNode(file), x, y, scale, z);
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file);
  // Without its node the timeline has nothing to run on; without a timeline the rig is still
  // returned, standing still.
  if (node && timeline) {
    node->runAction(timeline);
    timeline->play(animation, true);
  }
  return node;
}

}  // namespace preview
