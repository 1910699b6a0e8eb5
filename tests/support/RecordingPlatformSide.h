#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "promo/PlatformSide.h"

// Installs itself as the game's platform side for its lifetime and keeps every message.
class RecordingPlatformSide : public PlatformSide {
 public:
  RecordingPlatformSide() : previous_(platformSide()) { setPlatformSide(this); }
  ~RecordingPlatformSide() override { setPlatformSide(previous_); }
  RecordingPlatformSide(const RecordingPlatformSide&) = delete;
  RecordingPlatformSide& operator=(const RecordingPlatformSide&) = delete;

  void receiveMessage(const std::string& message) override { messages.push_back(message); }
  // The name of every message, in the order sent.
  std::vector<std::string> names() const {
    const std::string field = R"("calling_method_name":")";
    std::vector<std::string> found;
    for (const std::string& message : messages) {
      const size_t at = message.find(field);
      if (at == std::string::npos) continue;
      const size_t start = at + field.size();
      found.push_back(message.substr(start, message.find('"', start) - start));
    }
    return found;
  }
  // How many messages of that name were sent.
  int count(const std::string& name) const {
    const std::vector<std::string> all = names();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
  }

  std::vector<std::string> messages;

 private:
  PlatformSide* previous_;
};
