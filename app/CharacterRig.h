#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/assets/Timeline.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

// A character of a scene-editor file ("Skeleton.csb", "Skeleton1.csb"): its node and the
// timeline that animates it. Made at a scene's creation and often placed later, so both are
// held until then. A file that fails to load is logged by the loader and leaves it empty;
// every call then does nothing.
struct CharacterRig {
  static CharacterRig load(const char* file);

  // On the layer with its anchor at the feet's corner (0, 0).
  void placeOn(engine::Node* layer, engine::Vec2 position, float scale, int z) const;
  void loop(const char* animation) const { play(animation, true); }
  void playOnce(const char* animation) const { play(animation, false); }
  // A child by its names, one a level down from the character's node.
  engine::Node* find(std::initializer_list<std::string_view> names) const;

  engine::RefPtr<engine::Node> node;
  engine::RefPtr<engine::Timeline> timeline;

 private:
  void play(const char* animation, bool loop) const;
};
