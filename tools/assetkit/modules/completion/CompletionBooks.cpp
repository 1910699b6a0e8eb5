/*
 * Builds the three completion books: scene files whose sprites hang on a root node and whose
 * timelines move those sprites by name. Each book's function fills both side by side, so a node
 * and its tracks have to agree on the name, then writes them as one file. The pictures the sprites
 * refer to are drawn and written here too. Entrances are staggered by start frame: the main
 * picture first, then the ribbon, with the stars and twinkles later.
 */
#include <string>

#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/completion/RewardMotion.h"
#include "modules/kitchen/Bowls.h"
#include "modules/kitchen/KitchenArt.h"
#include "modules/splash/SplashArt.h"

namespace {
constexpr int kLength = 180;  // 3 s at 60 frames a second

// Scene files refer to pictures by this path, and the PNGs are written to the same path under
// Armatures/, so a change here keeps both in step.
std::string picture(const std::string& name) {
  return "completionBook/" + name + ".png";
}

SceneTimeline bookTimeline(const std::string& animation) {
  SceneTimeline timeline(60);
  timeline.animation(animation, 0, kLength).length(kLength);
  return timeline;
}

// The board springs up from small with a turn, then rocks once near the end.
void springBoard(SceneNode& root, SceneTimeline& timeline, const std::string& name,
                 const std::string& image) {
  // The sprite starts with the values of the keys at frame 0, so the board looks the same before
  // the animation runs as on its first frame.
  root.add(SceneNode::sprite(name, image).position(320, 470).scale(0.3).rotation(-10));
  timeline.track(name, "scale").key(0, 0.3, 0.3, "backOut").key(24, 1, 1);
  timeline.track(name, "rotation")
      .key(0, -10.0, "backOut")
      .key(24, 0.0)
      .key(120, 0.0, "sineInOut")
      .key(135, 2.0, "sineInOut")
      .key(150, -2.0, "sineInOut")
      .key(165, 0.0);
}

// Stars pop 12 frames apart from firstStar, while the twinkles have fixed starts at 96, 112, 128
// and 144. With the latest firstStar in use, 64, the last star starts at 88, still before the
// first twinkle.
void starsAndTwinkles(SceneNode& root, SceneTimeline& timeline, int firstStar) {
  const double starX[] = {200, 320, 440}, starY[] = {140, 118, 140};
  for (int i = 0; i < 3; ++i)
    completion::addPop(
        root, timeline,
        {"star" + std::to_string(i), picture("star"), starX[i], starY[i], firstStar + 12 * i}, 3);
  const double sparkleX[] = {110, 540, 160, 500}, sparkleY[] = {700, 760, 300, 250};
  for (int i = 0; i < 4; ++i)
    completion::addTwinkle(
        root, timeline,
        {"sparkle" + std::to_string(i), picture("sparkle"), sparkleX[i], sparkleY[i], 96 + 16 * i},
        4);
}

// "completionBook.csb": the board "bg" (steps put their own picture there) and "Well done!".
void wellDone(AssetOutput& output) {
  SceneNode root = SceneNode::node("completionBook").size(640, 960);
  SceneTimeline timeline = bookTimeline("completionAnim");
  springBoard(root, timeline, "bg", picture("board"));
  completion::addDrop(root, timeline, {"ribbon", picture("wellDone"), 320, 850, 12}, 2);
  starsAndTwinkles(root, timeline, 48);
  output.writeData("Armatures/completionBook.csb", sceneFileText(root, timeline));
}

// The card "bg1_1" as the batter step shows it: the mixing bowl full of golden batter, its
// rim where the book's spoon and whisk come in to stir (the chocolate step puts its own
// card there).
Canvas batterCard() {
  Canvas canvas = completion::recipeCard();
  cairo_t* cr = canvas.cr();
  const kitchen::Bowl bowl{150, 49, 140, 34, 120, palette::kSky};
  cairo_save(cr);
  // Puts the centre of the scaled bowl's rim on 270, 390: the offset takes away exactly what
  // scaling cx and rimY by 1.2 adds.
  cairo_translate(cr, 270 - bowl.cx * 1.2, 390 - bowl.rimY * 1.2);
  cairo_scale(cr, 1.2, 1.2);
  kitchen::bowl(cr, bowl, 4);
  kitchen::surface(cr, bowl.cx, bowl.rimY + 4, kitchen::innerRx(bowl) - 2,
                   kitchen::innerRy(bowl) - 1, 22, kitchen::kBatter, 3.5);
  cairo_restore(cr);
  for (double x : {110.0, 430.0}) kitchen::twinkle(cr, x, 230);
  return canvas;
}

// "completionBook6.csb": the recipe card "bg1_1" slides up, spoon and whisk come in and stir.
void yummy(AssetOutput& output) {
  SceneNode root = SceneNode::node("completionBook6").size(640, 960);
  SceneTimeline timeline = bookTimeline("completionAnim6");
  // The 700-high card, centred at -400, has its top edge at -50, so it starts out of sight below
  // the scene.
  root.add(SceneNode::sprite("bg1_1", picture("recipeCard")).position(320, -400));
  timeline.track("bg1_1", "position").key(0, 320, -400, "backOut").key(28, 320, 470);
  completion::addDrop(root, timeline, {"ribbon", picture("yummy"), 320, 850, 16}, 2);
  const struct {
    const char* name;
    double from, to, turn;
    int start;
  } tools[] = {{"spoon", -120, 160, -24, 30}, {"whisk", 760, 480, 24, 38}};
  // A tool slides in over 24 frames, then swings between its full turn and 0.3 of it every 16
  // frames. The spoon goes through -24, -7.2, -24, -7.2 and -24 from frame 54 to 118. The whisk
  // starts 8 frames later, so the two don't stir in step, and rests at 126.
  for (const auto& tool : tools) {
    root.add(SceneNode::sprite(tool.name, picture(tool.name))
                 .position(tool.from, 330)
                 .rotation(tool.turn)
                 .z(1));
    timeline.track(tool.name, "position")
        .key(tool.start, tool.from, 330, "backOut")
        .key(tool.start + 24, tool.to, 330);
    timeline.track(tool.name, "rotation")
        .key(tool.start + 24, tool.turn, "sineInOut")
        .key(tool.start + 40, tool.turn * 0.3, "sineInOut")
        .key(tool.start + 56, tool.turn, "sineInOut")
        .key(tool.start + 72, tool.turn * 0.3, "sineInOut")
        .key(tool.start + 88, tool.turn);
  }
  starsAndTwinkles(root, timeline, 64);
  output.writeData("Armatures/completionBook6.csb", sceneFileText(root, timeline));
}

// "completionBook4.csb": the party card and balloons floating up behind "Party time!".
void partyTime(AssetOutput& output) {
  SceneNode root = SceneNode::node("completionBook4").size(640, 960);
  SceneTimeline timeline = bookTimeline("completionAnim4");
  springBoard(root, timeline, "bg", picture("partyCard"));
  const double balloonX[] = {170, 320, 470}, balloonY[] = {560, 620, 560};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "balloon" + std::to_string(i);
    // The balloons set off at frames 24, 34 and 44, and each takes 120 frames to rise, drift up by
    // 16 and settle. The last one ends at 164, inside the timeline's 180, which a wider stagger or
    // another balloon would have to respect.
    const int start = 24 + 10 * i;
    root.add(SceneNode::sprite(name, picture(name)).position(balloonX[i], -150).z(1));
    timeline.track(name, "position")
        .key(start, balloonX[i], -150, "sineOut")
        .key(start + 60, balloonX[i], balloonY[i], "sineInOut")
        .key(start + 90, balloonX[i], balloonY[i] + 16, "sineInOut")
        .key(start + 120, balloonX[i], balloonY[i]);
  }
  completion::addDrop(root, timeline, {"ribbon", picture("partyTime"), 320, 850, 12}, 2);
  starsAndTwinkles(root, timeline, 56);
  output.writeData("Armatures/completionBook4.csb", sceneFileText(root, timeline));
}

void writeCompletionBooks(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + picture(name), canvas);
  };
  png("board", completion::board());
  png("recipeCard", batterCard());
  png("partyCard", completion::partyCard());
  png("wellDone", completion::ribbon(520, 150, palette::kCherry, "Well done!"));
  png("yummy", completion::ribbon(480, 150, palette::kTangerine, "Yummy!"));
  png("partyTime", completion::ribbon(540, 150, palette::kGrape, "Party time!"));
  png("star", completion::bigStar(130));
  png("sparkle", splash::sparkle());
  png("spoon", completion::spoon());
  png("whisk", completion::whisk());
  const Rgb balloons[] = {palette::kCherry, palette::kSky, palette::kMint};
  // The numbers have to match the names partyTime gives its balloon sprites, 0 to 2.
  for (int i = 0; i < 3; ++i) png("balloon" + std::to_string(i), completion::balloon(balloons[i]));
  wellDone(output);
  yummy(output);
  partyTime(output);
}

const ModuleRegistration kRegistration("completion-books", writeCompletionBooks);
}  // namespace
