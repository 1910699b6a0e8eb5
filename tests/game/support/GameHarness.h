#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/RecordingAudio.h"
#include "support/RecordingPlatformSide.h"
#include "support/RecordingTraceSink.h"
#include "support/RecordingUrlOpener.h"
#include "support/TemporaryDirectory.h"

// The game booted headless for behaviour tests: a fresh writable folder with its own store
// file, the real data folder with the game's search paths, the stepped clock (exactly 1/30 s
// a frame, each stepped once the answers of the requests under way are queued for it, so
// that the frame an answer arrives in is fixed, however loaded the machine), recorders for audio,
// platform messages, links, trace events and log lines, and touches and keys in design points.
class GameHarness : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 30.0;
  static constexpr int kFinger = 1;

 protected:
  enum class Pixels { None, Offscreen };

  void SetUp() override;
  void TearDown() override;

  // Launches the game through its application object with the scene of that class first.
  // With pixels, it draws into an offscreen 640 x 960 window (see captureFrame).
  void launch(const std::string& firstScene = "Policy", Pixels pixels = Pixels::None);
  // Runs a scene without the application (a test's own scene, a layer under test).
  void showScene(engine::Scene* scene);

  void stepFrames(int frames);
  // Whole frames: 0.4 s is 12 frames.
  void stepSeconds(double seconds);

  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);
  void tap(float x, float y);
  // Down at the start, one move a frame for the time given, up at the end unless the finger
  // is to stay down.
  void drag(float fromX, float fromY, float toX, float toY, double seconds = 0.3, bool lift = true);
  // The Android back key, pressed and released.
  void keyBack();

  // The scene on screen; during a fade, the one coming in.
  engine::Scene* runningScene() const;
  std::string runningSceneName() const;
  bool isFading() const;
  // The first node of the class in the running scene's tree (the scene's layer, a panel).
  template <class NodeClass>
  NodeClass* layerAs() const {
    return findIn<NodeClass>(runningScene());
  }
  template <class NodeClass>
  static NodeClass* findIn(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* match = dynamic_cast<NodeClass*>(root)) return match;
    for (engine::Node* child : root->children()) {
      if (auto* match = findIn<NodeClass>(child)) return match;
    }
    return nullptr;
  }
  // Needs launch(..., Pixels::Offscreen); empty otherwise.
  engine::Image captureFrame();

  engine::TemporaryDirectory folder;
  engine::LogRecorder log;
  engine::RecordingTraceSink trace;
  engine::RecordingAudio audio;
  engine::RecordingUrlOpener urls;
  RecordingPlatformSide platform;
  std::unique_ptr<GameApplication> application;

 private:
  void touch(engine::TouchPhase phase, float x, float y);
};
