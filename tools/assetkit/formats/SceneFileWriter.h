#pragma once

#include <optional>
#include <string>

#include "formats/SceneNode.h"
#include "formats/SceneTimeline.h"

// The text of a scene-editor file (".csb"): the format tag, the node tree and its timeline.
std::string sceneFileText(const SceneNode& root,
                          const std::optional<SceneTimeline>& timeline = std::nullopt);
