/*
 * Draws the pictures of the level-up popup and writes them beside a scene file that animates them.
 * The registration at the bottom hands writeLevelUp to the module registry. The PNGs go out first;
 * then the node tree and the timeline are built side by side, tied together by sprite names, and
 * sceneFileText turns the pair into the text that is saved.
 */
#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/completion/RewardMotion.h"
#include "modules/splash/SplashArt.h"

namespace {
// The sprites refer to a picture by this path, and the png helper puts "Armatures/" in front of it
// for the file, so the two cannot drift apart.
std::string picture(const std::string& name) {
  return "levelUp/" + name + ".png";
}

// "levelUp.csb" with "starAnimation" (2 s, played once): rays open behind a medal, the
// "LEVEL UP!" banner springs out and three stars pop in one after another.
void writeLevelUp(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + picture(name), canvas);
  };
  png("rays", splash::rays());
  png("medal", completion::medal());
  png("banner", completion::ribbon(540, 150, palette::kCherry, "LEVEL UP!"));
  png("star", completion::bigStar(130));
  png("sparkle", splash::sparkle());

  SceneNode root = SceneNode::node("levelUp").size(640, 960);
  SceneTimeline timeline(60);
  timeline.animation("starAnimation", 0, 119).length(119);
  root.add(SceneNode::sprite("rays", picture("rays")).position(320, 580).opacity(0));
  timeline.track("rays", "opacity").key(0, 0.0).key(20, 220.0);
  timeline.track("rays", "rotation").key(0, 0.0).key(119, 60.0);
  root.add(SceneNode::sprite("medal", picture("medal")).position(320, 580).scale(0.6).z(1));
  timeline.track("medal", "scale")
      .key(0, 0.6, 0.6, "backOut")
      .key(24, 1, 1)
      .key(96, 1, 1, "sineInOut")
      .key(108, 1.08, 1.08, "sineInOut")
      .key(119, 1, 1);
  root.add(SceneNode::sprite("banner", picture("banner")).position(320, 400).scale(0.2).z(3));
  timeline.track("banner", "scale").key(6, 0.2, 0.2, "backOut").key(30, 1, 1);
  const double starX[] = {180, 320, 460}, starY[] = {770, 810, 770};
  // The stars start at frames 30, 42 and 54 and take 18 frames each, so the last is full size at
  // 72.
  for (int i = 0; i < 3; ++i)
    completion::addPop(
        root, timeline,
        {"star" + std::to_string(i), picture("star"), starX[i], starY[i], 30 + 12 * i}, 2);
  const double sparkleX[] = {120, 530, 250}, sparkleY[] = {560, 640, 290};
  // Starts of 64, 78 and 92 plus 24 frames put the last twinkle's end at 116, just inside the
  // 119-frame animation.
  for (int i = 0; i < 3; ++i)
    completion::addTwinkle(
        root, timeline,
        {"sparkle" + std::to_string(i), picture("sparkle"), sparkleX[i], sparkleY[i], 64 + 14 * i},
        4);
  output.writeData("Armatures/levelUp.csb", sceneFileText(root, timeline));
}

const ModuleRegistration kRegistration("level-up", writeLevelUp);
}  // namespace
