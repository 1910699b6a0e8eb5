/*
 * Loads a character's node and timeline from one scene file, hangs the node in a layer and starts
 * named animations on it.
 */
#include "app/CharacterRig.h"

#include "engine/assets/SceneFileLoader.h"
#include "engine/scene/NodePath.h"

CharacterRig CharacterRig::load(const char* file) {
  return {engine::SceneFileLoader::createNode(file), engine::SceneFileLoader::createTimeline(file)};
}

void CharacterRig::placeOn(engine::Node* layer, engine::Vec2 position, float scale, int z) const {
  if (!node) return;
  node->setPosition(position);
  node->setAnchorPoint({0, 0});
  node->setScale(scale);
  layer->addChild(node.get(), z);
}

engine::Node* CharacterRig::find(std::initializer_list<std::string_view> names) const {
  return node ? engine::findNodeByNamePath(node.get(), names) : nullptr;
}

void CharacterRig::play(const char* animation, bool loop) const {
  // A rig can have a node but no timeline; it can then still be placed and searched, but it stays
  // still.
  if (!node || !timeline) return;
  // The timeline binds to the rig's bones when it first runs on the node.
  if (timeline->target() != node.get()) node->runAction(timeline.get());
  timeline->play(animation, loop);
}
