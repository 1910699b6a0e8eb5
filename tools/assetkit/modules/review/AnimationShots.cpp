/*
 * Renders the animations of a table of scene-editor files and writes one sheet per file, with a
 * row per animation and a column per moment. writeAnimationShots() prepares one stage and one
 * backdrop, then takes each Subject through shootAnimation(), which plays an animation in a new
 * scene, and writeSheet(), which lays out the captures. Rows are matched to animation names by
 * index alone, so a failed animation still has to hand back a row, even an empty one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"

namespace {
constexpr int kShotWidth = 480, kShotHeight = 600;
// Both the number of captures per animation and the number of columns in a sheet.
constexpr int kMoments = 3;
constexpr int kLabel = 34;

// A scene-editor file and how it is framed in its shots. Looping animations are shot at
// their start and after a third and two thirds; the others after a third, two thirds and at
// their end, where they rest.
struct Subject {
  std::string file;
  std::vector<std::string> animations;
  bool looped;
  engine::Vec2 position;
  float scale;
  // The default suits the rigs, which are placed by their origin; the full-screen layouts pass the
  // middle instead, so that they scale about the centre of the shot.
  engine::Vec2 anchor{0, 0};
  // Shown in the pose of frame 0 before the animation starts, as the rigs are. The map's
  // frame 0 is the close-up start of its zoom, which only the zoom itself should show.
  bool posedAtFrameZero = true;
};

// A capture with the timeline frame read just after it, which becomes its caption.
struct Shot {
  Canvas picture;
  int frame;
};

// A soft backdrop, so the white parts of the pictures show in the shots.
std::string writeBackdrop(AssetOutput& output) {
  // Painted once per run and saved as a scratch file, because the scenes load their backdrop by
  // path like any other sprite.
  Canvas canvas(kShotWidth, kShotHeight);
  cairo_rectangle(canvas.cr(), 0, 0, kShotWidth, kShotHeight);
  paint::fillVertical(canvas.cr(), Rgb::hex(0xd9f1ff), Rgb::hex(0xfff0d9));
  // Drops the rectangle in case the fill kept it, so the shadow starts from an empty path.
  cairo_new_path(canvas.cr());
  paint::softShadow(canvas.cr(), kShotWidth / 2.0, kShotHeight - 24, 150, 16);
  const std::string path = output.scratchFile("shot-backdrop.png").string();
  cairo_surface_write_to_png(canvas.surface(), path.c_str());
  return path;
}

// Plays one animation on the stepped clock, the way the game does, and reads the frames.
std::vector<Shot> shootAnimation(AssetOutput& output, EngineStage& stage, const Subject& subject,
                                 const std::string& animation, const std::string& backdrop) {
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* back = engine::Sprite::create(backdrop);
  back->setPosition(kShotWidth / 2.0f, kShotHeight / 2.0f);
  scene->addChild(back);
  engine::Node* node = engine::SceneFileLoader::createNode(subject.file);
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(subject.file);
  std::vector<Shot> shots;
  // Reports the failure and returns no shots, which leaves this animation's row blank in the sheet
  // while the subject's other rows are still drawn.
  if (!node || !timeline || !timeline->hasAnimation(animation)) {
    output.reportError("animation-shots: cannot play " + animation + " of " + subject.file);
    return shots;
  }
  node->setAnchorPoint(subject.anchor);
  node->setPosition(subject.position);
  node->setScale(subject.scale);
  scene->addChild(node);
  node->runAction(timeline);
  if (subject.posedAtFrameZero) timeline->gotoFrameAndPause(0);
  // The scene is shown before play() is called, so whatever show() runs does not use up part of
  // the animation, and the step count below can start at 0.
  stage.show(scene);
  timeline->play(animation, subject.looped);
  const int length = timeline->endFrame() - timeline->startFrame();
  // Converts the length from timeline frames to stage steps, rounded to the nearest. For example,
  // 60 frames at 30 per second would take 120 steps if a stage step were 1/60 s.
  const int steps =
      static_cast<int>(length / (timeline->framesPerSecond() * EngineStage::kFrame) + 0.5);
  // Looping animations use moments 0 to 2 and the others 1 to 3, so the last shot of one that does
  // not loop falls on its final step.
  const int first = subject.looped ? 0 : 1;
  int stepped = 0;
  for (int moment = first; moment < first + kMoments; ++moment) {
    // Stops one step short of the moment, because the capture is counted as a step itself. With
    // 120 steps and no loop, before is 39, 79 and 119, so the stage steps 39 each time and stepped
    // becomes 40, 80 and 120. For a loop's moment 0, before is -1 and nothing is stepped ahead of
    // the capture.
    const int before = steps * moment / kMoments - 1;
    if (before > stepped) stage.step(before - stepped);
    stepped = std::max(stepped, before) + 1;
    Canvas picture = stage.capture(subject.file + "-" + animation + "-" + std::to_string(moment));
    shots.push_back({std::move(picture), timeline->currentFrame()});
  }
  return shots;
}

void writeSheet(AssetOutput& output, const Subject& subject,
                const std::vector<std::vector<Shot>>& rows) {
  // Shots are pasted at half size, so a cell is 240 wide and 300 high plus 34 for its caption;
  // four animations make a sheet of 720 by 1336.
  const double cellWidth = kShotWidth / 2.0, cellHeight = kShotHeight / 2.0 + kLabel;
  Canvas sheet(static_cast<int>(cellWidth * kMoments), static_cast<int>(cellHeight * rows.size()));
  cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
  cairo_paint(sheet.cr());
  const lettering::Style label{
      .size = 15, .top = Rgb{0.15, 0.1, 0.1}, .bottom = Rgb{0.15, 0.1, 0.1}, .rimWidth = 0};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const Shot& shot = rows[row][column];
      const double x = column * cellWidth, y = row * cellHeight;
      sheet.paintCanvas(shot.picture, x, y + kLabel, 0.5);
      const std::string text = subject.animations[row] + ", frame " + std::to_string(shot.frame);
      lettering::drawCentred(sheet.cr(), text, x + cellWidth / 2, y + kLabel / 2.0, label);
    }
  }
  // The name is cut at the first dot, so "exitMenuPort.csb" becomes animations/exitMenuPort.png.
  // Two subjects with the same stem would write to the same path.
  const std::string name = subject.file.substr(0, subject.file.find('.'));
  output.writeArt("animations/" + name + ".png", sheet);
}

// Entries follow the field order of Subject, and those that stop early keep its default anchor and
// frame 0 pose. Animation names have to match the ones in the file, or the shot is reported as an
// error.
std::vector<Subject> subjects() {
  const engine::Vec2 centre{kShotWidth / 2.0f, kShotHeight / 2.0f}, middle{0.5f, 0.5f};
  return {
      {"Skeleton1.csb", {"mainMenu", "welcomeNote", "Breathing"}, true, {240, 300}, 0.36f},
      {"Skeleton.csb", {"mainMenu", "nickAnim", "lipsAnim"}, true, {180, 24}, 0.4f},
      {"splashPortVexmorrow.csb", {"timeLineSN"}, false, centre, 0.6f, middle},
      {"mainAdPort.csb",
       {"adIncoming", "adOutGoing", "policyInComing", "policyOutGoing"},
       false,
       centre,
       0.6f,
       middle},
      {"exitMenuPort.csb", {"exitIn", "exitOut"}, false, centre, 0.6f, middle},
      {"exitMenu.csb", {"exitIn", "exitOut"}, false, centre, 0.6f, middle},
      {"levelUp.csb", {"starAnimation"}, false, centre, 0.6f, middle},
      {"completionBook.csb", {"completionAnim"}, false, centre, 0.6f, middle},
      {"completionBook6.csb", {"completionAnim6"}, false, centre, 0.6f, middle},
      {"completionBook4.csb", {"completionAnim4"}, false, centre, 0.6f, middle},
      {"Layer.csb", {"drive"}, true, {240, 220}, 2.6f},
      {"Layer1.csb", {"wheelie"}, true, {220, 220}, 2.6f},
      {"SelectionScene.csb",
       {"bgZoomAnim", "cloudAnim", "treeAnim", "shadeAnim", "genAni"},
       false,
       centre,
       0.6f,
       middle,
       false},
  };
}

// Shots of every animated scene-editor file, rendered by the engine from data/ headless.
void writeAnimationShots(AssetOutput& output) {
  EngineStage stage(output, kShotWidth, kShotHeight);
  if (!stage.isReady()) return;
  const std::string backdrop = writeBackdrop(output);
  for (const Subject& subject : subjects()) {
    std::vector<std::vector<Shot>> rows;
    for (const std::string& animation : subject.animations)
      rows.push_back(shootAnimation(output, stage, subject, animation, backdrop));
    writeSheet(output, subject, rows);
  }
}

// Constructing this object during static initialisation is what hands the function to the
// registry; nothing here calls it directly.
const ModuleRegistration kRegistration("animation-shots", writeAnimationShots,
                                       AssetModule::Stage::review);
}  // namespace
