#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {

// An application that notes each life-cycle call and runs what a test gives it at launch.
class RecordingApplication : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    return onLaunch ? onLaunch() : true;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    if (onBackground) onBackground();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    if (onForeground) onForeground();
  }

  std::function<bool()> onLaunch;
  std::function<void()> onBackground;
  std::function<void()> onForeground;
  std::vector<std::string> calls;
};

}  // namespace engine
