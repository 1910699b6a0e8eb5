#pragma once

#include <string>
#include <vector>

#include "app/PlatformSide.h"

// Installs itself as the game's platform side for its lifetime and keeps every message.
class RecordingPlatformSide : public PlatformSide {
 public:
  RecordingPlatformSide() : previous_(platformSide()) { setPlatformSide(this); }
  ~RecordingPlatformSide() override { setPlatformSide(previous_); }
  RecordingPlatformSide(const RecordingPlatformSide&) = delete;
  RecordingPlatformSide& operator=(const RecordingPlatformSide&) = delete;

  void receiveMessage(const std::string& message) override { messages.push_back(message); }

  std::vector<std::string> messages;

 private:
  PlatformSide* previous_;
};
