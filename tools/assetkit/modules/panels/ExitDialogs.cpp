/*
 * Builds the two exit dialogs: their pictures, and two scene files that show those pictures with
 * the same animation. Both scenes pass through one frame, a root with a shade and a card that
 * starts off screen, and get their own copy of one timeline. The timeline finds its nodes by name,
 * so the card must be called "text" and the backdrop "shade" in both. The shade picture itself is
 * not written here but by the module for the shared panel pictures.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/panels/PanelArt.h"

namespace {
// Heights of the card's centre, growing upwards. At 1480 the taller card, 700 high, has its lower
// edge at 1130, clear of the 960 high screen.
constexpr double kShown = 480, kAway = 1480, kShadeOpacity = 160;

// Gives the path as the scenes refer to it; the pictures are saved under the same path with
// "Armatures/" in front, next to the scene files.
std::string picture(const std::string& name) {
  return "panels/" + name + ".png";
}

// The picture a promoted-app slot shows until the downloaded icon sheet replaces it.
Canvas promoIcon(Rgb colour, Rgb treat) {
  Canvas canvas(200, 200);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 8, 8, 184, 184, 44);
  paint::cartoon(cr, colour, {.outlineWidth = 6});
  shape::ellipse(cr, 100, 108, 58, 52);
  paint::cartoon(cr, treat, {.outlineWidth = 6});
  // The hole is filled with the tile's own colour, so the ring looks open although nothing is cut
  // out.
  shape::ellipse(cr, 100, 108, 20, 18);
  paint::fillVertical(cr, colour.shade(0.1), colour);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // Eight sprinkles, 0.785 radians or about 45 degrees apart. Turning about the ring's centre puts
  // them 28 to 42 out, between the hole and the ring's edge.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 100, 108);
    cairo_rotate(cr, i * 0.785);
    shape::roundedBox(cr, 28, -3, 14, 6, 3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return canvas;
}

// "exitIn" slides the card down over a darkening screen, "exitOut" takes it back up.
SceneTimeline inAndOut() {
  // The two animations are ranges of one set of tracks. The card's keys at 30 and 31 are equal, so
  // "exitOut" starts where "exitIn" ended.
  SceneTimeline timeline(60);
  timeline.animation("exitIn", 0, 30).animation("exitOut", 31, 61).length(61);
  timeline.track("text", "position")
      .key(0, 320, kAway, "backOut")
      .key(30, 320, kShown)
      .key(31, 320, kShown, "quadIn")
      .key(61, 320, kAway);
  // Fully dark by frame 20, ten frames before the card lands, and clear again just as the card is
  // away at 61.
  timeline.track("shade", "opacity")
      .key(0, 0.0)
      .key(20, kShadeOpacity)
      .key(31, kShadeOpacity)
      .key(61, 0.0);
  return timeline;
}

// Starts in the state of frame 0, card away and shade invisible, so nothing shows before "exitIn"
// plays. The card lies above the shade through its z of 1.
SceneNode dialog(SceneNode card) {
  SceneNode root = SceneNode::node("exitMenu").size(640, 960);
  root.add(SceneNode::sprite("shade", picture("shade")).position(320, 480).opacity(0));
  root.add(card.position(320, kAway).z(1));
  return root;
}

// "exitMenuPort.csb" with two promoted apps and rate-us, and the plain "exitMenu.csb"; both
// have "text" with "yes" and "no".
void writeExitDialogs(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + picture(name), canvas);
  };
  // The question is drawn at 380 from the top to clear the app icons: they sit at 470 from the
  // bottom, so they cover 130 to 330 from the top of the 700 high card.
  png("exitPanelPort", panels::card(560, 700, palette::kTangerine, "More fun games!",
                                    {"Do you want to leave?"}, 380));
  png("exitPanel",
      panels::card(520, 420, palette::kTangerine, "Leaving?", {"Do you want to leave?"}, 168));
  png("yes", panels::pillButton(190, 92, palette::kMint, "YES"));
  png("no", panels::pillButton(190, 92, palette::kCherry, "NO"));
  png("rateUs", panels::pillButton(280, 82, palette::kSunshine.shade(-0.15), "Rate us"));
  png("promoApp0", promoIcon(palette::kSky, palette::kPink));
  png("promoApp1", promoIcon(palette::kMint, palette::kCaramel));

  SceneNode port = SceneNode::sprite("text", picture("exitPanelPort"));
  port.add(SceneNode::sprite("exitAd_0", picture("promoApp0")).position(150, 470));
  port.add(SceneNode::sprite("exitAd_1", picture("promoApp1")).position(410, 470));
  port.add(SceneNode::sprite("yes", picture("yes")).position(160, 200));
  port.add(SceneNode::sprite("no", picture("no")).position(400, 200));
  port.add(SceneNode::sprite("rateus", picture("rateUs")).position(280, 84));
  output.writeData("Armatures/exitMenuPort.csb", sceneFileText(dialog(port), inAndOut()));

  // Buttons are placed from the card's lower left corner, so 140 and 380 lie evenly about the
  // middle of its 520 width.
  SceneNode plain = SceneNode::sprite("text", picture("exitPanel"));
  plain.add(SceneNode::sprite("yes", picture("yes")).position(140, 130));
  plain.add(SceneNode::sprite("no", picture("no")).position(380, 130));
  output.writeData("Armatures/exitMenu.csb", sceneFileText(dialog(plain), inAndOut()));
}

const ModuleRegistration kRegistration("exit-dialogs", writeExitDialogs);
}  // namespace
