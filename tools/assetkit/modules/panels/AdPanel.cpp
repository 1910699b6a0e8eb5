#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/panels/AdPanelArt.h"
#include "modules/panels/PanelArt.h"

namespace {
constexpr double kShown = 480, kAdAway = 1500, kModalAway = -420;
constexpr double kShadeOpacity = 150;

std::string picture(const std::string& name) {
  return "panels/" + name + ".png";
}

// A part slides in with a little overshoot and goes back the way it came; the shade behind it
// fades with it. Both animations of a part share its tracks, so the other part's animations
// never move it, and frame 0 shows everything away.
void slide(SceneTimeline& timeline, const std::string& node, const std::string& shade, double away,
           int in, int out) {
  timeline.track(node, "position")
      .key(in, 320, away, "backOut")
      .key(in + 30, 320, kShown)
      .key(out, 320, kShown, "quadIn")
      .key(out + 30, 320, away);
  timeline.track(shade, "opacity")
      .key(in, 0.0)
      .key(in + 20, kShadeOpacity)
      .key(out, kShadeOpacity)
      .key(out + 30, 0.0);
}

SceneNode privacyNotice() {
  SceneNode modal =
      SceneNode::sprite("modal", picture("privacyPanel")).position(320, kModalAway).z(5);
  modal.add(SceneNode::sprite("cross", picture("cross")).position(516, 560));
  modal.add(SceneNode::sprite("link", picture("privacyLink")).anchor(0, 0).position(13, 260));
  modal.add(SceneNode::sprite("btnOk", picture("okButton")).position(280, 92));
  return modal;
}

// "mainAdPort.csb": the house ad ("ad" with "cross"), the new-apps badge ("newImg" with
// "newAppImages"), the privacy button and the privacy notice ("modal" with "cross", "link"
// and "btnOk"). "adIncoming" 0-30, "adOutGoing" 31-61, "policyInComing" 62-92,
// "policyOutGoing" 93-123.
void writeAdPanel(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + picture(name), canvas);
  };
  png("houseAd", panels::houseAd());
  png("newApps", panels::newAppsIcon());
  png("newAppsFrame", panels::newAppsFrame());
  png("privacyButton", panels::pillButton(160, 64, palette::kSky, "Privacy"));
  png("privacyPanel", panels::card(560, 620, palette::kGrape, "Privacy",
                                   {"We care about your privacy.", "This game may show ads and",
                                    "uses anonymous data to", "make them better for you."},
                                   150));
  png("privacyLink", panels::privacyLink());
  png("okButton", panels::pillButton(200, 88, palette::kMint, "OK"));

  SceneNode root = SceneNode::node("mainAd").size(640, 960);
  SceneNode badge = SceneNode::sprite("newImg", picture("newApps")).position(566, 788);
  badge.add(SceneNode::sprite("newAppImages", picture("newAppsFrame")).position(60.22, 67.58));
  root.add(badge);
  root.add(SceneNode::sprite("privacyBtn", picture("privacyButton")).position(556, 906));
  root.add(SceneNode::sprite("adShade", picture("shade")).position(320, 480).opacity(0).z(1));
  SceneNode ad = SceneNode::sprite("ad", picture("houseAd")).position(320, kAdAway).opacity(0).z(2);
  ad.add(SceneNode::sprite("cross", picture("cross")).position(486, 684));
  root.add(ad);
  root.add(SceneNode::sprite("policyShade", picture("shade")).position(320, 480).opacity(0).z(4));
  root.add(privacyNotice());

  SceneTimeline timeline(60);
  timeline.animation("adIncoming", 0, 30)
      .animation("adOutGoing", 31, 61)
      .animation("policyInComing", 62, 92)
      .animation("policyOutGoing", 93, 123)
      .length(123);
  slide(timeline, "ad", "adShade", kAdAway, 0, 31);
  timeline.track("ad", "opacity").key(0, 0.0).key(12, 255.0).key(49, 255.0).key(61, 0.0);
  slide(timeline, "modal", "policyShade", kModalAway, 62, 93);
  output.writeData("Armatures/mainAdPort.csb", sceneFileText(root, timeline));
}

const ModuleRegistration kRegistration("house-ad-panel", writeAdPanel);
}  // namespace
