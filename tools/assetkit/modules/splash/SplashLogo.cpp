/*
 * Saves the logo's pictures as PNG files and describes their animation as a tree of sprites plus a
 * timeline, which are turned into one scene file at the end. A track finds its sprite by name, so
 * the name given to the node and to the track must match. Positions are in a 640 by 960 scene
 * whose y grows upwards, and z decides what covers what. Times are frame numbers, arranged so that
 * each part enters as the one before it settles.
 */
#include <string>
#include <vector>

#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/splash/SplashArt.h"

namespace {
// Split byte by byte into letters, so it must hold single-byte characters only.
constexpr const char* kName = "Vexmorrow";
constexpr double kWordY = 850, kLetterDropY = 1150, kLetterGap = -4;
// Letter i starts at 46 + 6i and falls for 26 frames; the ninth starts at 94 and lands at 120,
// just as the ribbon begins to open at 118.
constexpr int kFirstLetter = 46, kLetterStagger = 6, kLetterFall = 26;

// Sprites use this path as it is, while the PNG files are written to it under Armatures/.
std::string picture(const std::string& name) {
  return "splash/" + name + ".png";
}

struct Sparkle {
  double x, y;
  int start;
};

// The letters drop one after another onto the line and bounce; the name is centred.
void addLetters(AssetOutput& output, SceneNode& root, SceneTimeline& timeline) {
  // Indexed by letter position, so there must be at least as many colours as letters in kName, now
  // nine of each.
  const Rgb colours[] = {palette::kCherry, palette::kTangerine, palette::kSunshine,
                         palette::kMint,   palette::kSky,       palette::kOcean,
                         palette::kGrape,  palette::kBubblegum, palette::kCherry};
  const std::string word = kName;
  std::vector<Canvas> letters;
  double total = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    letters.push_back(splash::letter(word.substr(i, 1), colours[i]));
    // The gap counts between letters only. Widths of 70, 80 and 60 total 210 - 8 = 202, so the
    // word starts at x = 219.
    total += letters.back().width() + (i ? kLetterGap : 0);
  }
  double x = 320 - total / 2;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::string name = "letter" + std::to_string(i);
    output.writePng("Armatures/" + picture(name), letters[i]);
    const double centre = x + letters[i].width() / 2.0;
    x += letters[i].width() + kLetterGap;
    root.add(SceneNode::sprite(name, picture(name))
                 .position(centre, kLetterDropY)
                 .opacity(0)
                 .z(4 + static_cast<int>(i)));
    const int start = kFirstLetter + kLetterStagger * static_cast<int>(i);
    timeline.track(name, "position")
        .key(start, centre, kLetterDropY, "bounceOut")
        .key(start + kLetterFall, centre, kWordY);
    // Fully visible after 6 frames, well before the landing.
    timeline.track(name, "opacity").key(start, 0.0).key(start + 6, 255.0);
  }
}

void addSparkles(SceneNode& root, SceneTimeline& timeline) {
  // Each twinkle lasts 26 frames, so the last one ends at 230, inside the 240 of the animation.
  const std::vector<Sparkle> sparkles{{440, 672, 150}, {150, 912, 182}, {500, 920, 204}};
  for (std::size_t i = 0; i < sparkles.size(); ++i) {
    const Sparkle& s = sparkles[i];
    const std::string name = "sparkle" + std::to_string(i);
    root.add(SceneNode::sprite(name, picture("sparkle")).position(s.x, s.y).scale(0).z(20));
    timeline.track(name, "scale")
        .key(s.start, 0, 0, "quadOut")
        .key(s.start + 12, 1, 1, "quadIn")
        .key(s.start + 26, 0, 0);
    timeline.track(name, "rotation").key(s.start, 0.0).key(s.start + 26, 90.0);
  }
}

// The logo animation "timeLineSN" (4 s at 60 frames a second): the podium rises, the emblem
// spins onto it, the name drops in letter by letter, the ribbon pops and sparkles twinkle.
void writeSplash(AssetOutput& output) {
  output.writePng("Armatures/" + picture("background"), splash::backdrop());
  output.writePng("Armatures/" + picture("rays"), splash::rays());
  output.writePng("Armatures/" + picture("podium"), splash::podium());
  output.writePng("Armatures/" + picture("emblem"), splash::emblem());
  output.writePng("Armatures/" + picture("ribbon"), splash::ribbon());
  output.writePng("Armatures/" + picture("sparkle"), splash::sparkle());

  SceneNode root = SceneNode::node("splash").size(640, 960);
  SceneTimeline timeline(60);
  timeline.animation("timeLineSN", 0, 240).length(240);
  root.add(SceneNode::sprite("background", picture("background")).position(320, 480));
  // Centred on the same point as the emblem, so the rays turn around it.
  root.add(SceneNode::sprite("rays", picture("rays")).position(320, 560).opacity(0).z(1));
  timeline.track("rays", "opacity").key(20, 0.0).key(60, 200.0);
  timeline.track("rays", "rotation").key(0, 0.0).key(240, 40.0);
  root.add(SceneNode::sprite("podium", picture("podium")).position(320, -120).z(2));
  timeline.track("podium", "position").key(0, 320, -120, "backOut").key(36, 320, 380);
  root.add(SceneNode::sprite("emblem", picture("emblem")).position(320, 560).scale(0).z(3));
  // Growth and spin share frames 24 to 60, starting while the podium is still rising. Equal keys
  // at 60 and 190 hold the size until a short pulse to 1.08 at 205.
  timeline.track("emblem", "scale")
      .key(24, 0, 0, "backOut")
      .key(60, 1, 1)
      .key(190, 1, 1, "sineInOut")
      .key(205, 1.08, 1.08, "sineInOut")
      .key(220, 1, 1);
  timeline.track("emblem", "rotation").key(24, -120.0, "backOut").key(60, 0.0);
  addLetters(output, root, timeline);
  root.add(SceneNode::sprite("ribbon", picture("ribbon")).position(320, 752).scale(0).z(14));
  timeline.track("ribbon", "scale").key(118, 0, 0, "backOut").key(140, 1, 1);
  addSparkles(root, timeline);
  // Comes last because the text is made from the nodes and tracks added so far.
  output.writeData("Armatures/splashPortVexmorrow.csb", sceneFileText(root, timeline));
}

const ModuleRegistration kRegistration("splash-logo", writeSplash);
}  // namespace
