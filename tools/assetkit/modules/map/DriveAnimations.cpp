/*
 * Builds two looping car animations, a bouncing drive and a wheelie, and writes each as a scene
 * file together with a vehicle tree. Each builder keys the chassis and body itself, then leaves
 * the wheels and the exhaust to two shared helpers that fit their motion to the length passed in.
 * The chassis and body tracks end on the values they began with, so the loop restarts without a
 * jump.
 */
#include <string>

#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/map/Vehicle.h"

namespace {
using namespace vehicle;

constexpr const char* kSmooth = "sineInOut";

// Wheels turning forward (clockwise) all through the loop; whole turns, so it has no seam.
void turnWheels(SceneTimeline& timeline, int length, int turns) {
  for (const char* wheel : {kBackWheel, kFrontWheel})
    timeline.track(wheel, "rotation").key(0, 0.0).key(length, 360.0 * turns);
}

// Exhaust puffs, one after the other, growing and fading behind the car.
void puffs(SceneTimeline& timeline, int length) {
  // A length of 60 gives puffs over frames 0 to 30 and 30 to 60; the length should be even, or the
  // halves stop one frame short of it.
  const int each = length / 2;
  for (int i = 0; i < 2; ++i) {
    const int start = i * each, end = start + each;
    timeline.track(kPuffs[i], "position").key(start, -62, 16, "quadOut").key(end, -100, 34);
    timeline.track(kPuffs[i], "scale").key(start, 0.4, 0.4, "quadOut").key(end, 1.2, 1.2);
    timeline.track(kPuffs[i], "opacity").key(start, 230.0).key(end, 0.0);
  }
}

// "Layer.csb": bouncing happily along, two hops a second.
SceneTimeline bouncing() {
  constexpr int kLength = 60;
  SceneTimeline timeline(60);
  timeline.animation("drive", 0, kLength).length(kLength);
  // These references stay in use while further tracks are fetched, so they rely on earlier tracks
  // keeping their place.
  SceneTimeline::Track& hop = timeline.track(kChassis, "position");
  SceneTimeline::Track& squash = timeline.track(kBody, "scale");
  SceneTimeline::Track& rock = timeline.track(kBody, "rotation");
  // Runs for frames 0 and 30 only, with the hop's peaks at 15 and 45; the keys after the loop
  // close the cycle at frame 60.
  for (int frame = 0; frame < kLength; frame += 30) {
    hop.key(frame, kHubX, kHubY, "quadOut").key(frame + 15, kHubX, kHubY + 9, "quadIn");
    squash.key(frame, 1.04, 0.94, kSmooth).key(frame + 12, 0.98, 1.04, kSmooth);
    // The body leans to -2.5 at frame 15 and to 2.5 at frame 45, passing level at 30, so the two
    // hops rock opposite ways.
    rock.key(frame, 0.0, kSmooth).key(frame + 15, frame ? 2.5 : -2.5, kSmooth);
  }
  hop.key(kLength, kHubX, kHubY);
  squash.key(kLength, 1.04, 0.94);
  rock.key(kLength, 0.0);
  turnWheels(timeline, kLength, 2);
  puffs(timeline, kLength);
  return timeline;
}

// "Layer1.csb": a wheelie: the front lifts on the back wheel, wobbles and lands with a bump.
SceneTimeline wheelie() {
  constexpr int kLength = 120;
  SceneTimeline timeline(60);
  timeline.animation("wheelie", 0, kLength).length(kLength);
  timeline.track(kChassis, "rotation")
      .key(0, 0.0, "backOut")
      .key(22, -24.0, kSmooth)
      .key(44, -19.0, kSmooth)
      .key(66, -25.0, kSmooth)
      .key(84, -20.0, "bounceOut")
      .key(104, 0.0)
      .key(kLength, 0.0);
  // The small hop starts at frame 100, just before the rotation comes level at 104, so the landing
  // bump overlaps the end of the bounce.
  timeline.track(kChassis, "position")
      .key(0, kHubX, kHubY)
      .key(100, kHubX, kHubY, "quadOut")
      .key(108, kHubX, kHubY + 6, "quadIn")
      .key(114, kHubX, kHubY)
      .key(kLength, kHubX, kHubY);
  timeline.track(kBody, "scale")
      .key(0, 1, 1)
      .key(104, 1, 1, kSmooth)
      .key(110, 1.05, 0.92, kSmooth)
      .key(118, 1, 1)
      .key(kLength, 1, 1);
  // Four turns in 120 frames match the drive's two in 60, so the wheels spin at one speed in both.
  turnWheels(timeline, kLength, 4);
  puffs(timeline, kLength);
  return timeline;
}

void writeDriveAnimations(AssetOutput& output) {
  output.writeData("Armatures/Layer.csb", sceneFileText(vehicle::tree("Layer"), bouncing()));
  output.writeData("Armatures/Layer1.csb", sceneFileText(vehicle::tree("Layer1"), wheelie()));
}

const ModuleRegistration kRegistration("map-drives", writeDriveAnimations);
}  // namespace
