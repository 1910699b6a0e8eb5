/*
 * Turns a fixed table of output paths and texts into voice files: the registered function walks
 * the table in order and hands each pair to writeSpokenLine, so a new line needs only a new table
 * entry.
 */
#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Speech.h"

namespace {
// The lines the step-scene frame plays by itself: each scene's welcome when it opens and the
// line that opens each choice list. The lines of a scene's own tools belong to that scene.
const std::vector<std::pair<const char*, const char*>> kFrameLines = {
    {"sounds/cakeMix/speaking/start.mp3", "Let's mix the cake batter!"},
    {"sounds/mix/speaking/start.mp3", "Let's melt some chocolate!"},
    {"sounds/bake/speaking/start.mp3", "Time to bake the cake!"},
    {"sounds/strawberry/speaking/start.mp3", "Let's make strawberry cream!"},
    {"sounds/bananaPineApple/speaking/start.mp3", "Let's cut a banana and a pineapple!"},
    {"sounds/cakeDeco/speaking/start.mp3", "Let's decorate the cake!"},
    {"sounds/clean/speaking/apparn.mp3", "Choose a cap and an apron for our chef!"},
    {"sounds/bake/speaking/nice-colour.mp3", "Pick a nice colour for the baking bowl!"},
    {"sounds/bake/speaking/stickers.mp3", "Now choose some fun stickers!"},
    {"sounds/cakeDeco/speaking/decoration-apply.mp3", "Choose a stand for the cake!"},
    {"sounds/cakeDeco/speaking/wow.mp3", "Wow! Pick a cream for the bottom layer!"},
    {"sounds/cakeDeco/speaking/2nd-layer.mp3", "Now a cream for the second layer!"},
    {"sounds/cakeDeco/speaking/candles-apply.mp3", "Let's put on the candles!"},
    {"sounds/roomDeco/speaking/wall-colour.mp3", "Pick a colour for the wall!"},
    {"sounds/roomDeco/speaking/table-cover.mp3", "Choose a pretty table cover!"},
    {"sounds/roomDeco/speaking/baloons.mp3", "Let's hang up some balloons!"},
    {"sounds/roomDeco/speaking/back-wall-sticker.mp3", "Add some party flags to the wall!"},
};

void writeStepFrameVoices(AssetOutput& output) {
  for (const auto& [path, text] : kFrameLines) writeSpokenLine(output, path, text);
}

// Nothing else here refers to the function, so this object is its one link to the tool. It stands
// below kFrameLines because objects in one source file are constructed in order of definition.
const ModuleRegistration kRegistration("sounds-step-frame", writeStepFrameVoices);
}  // namespace
