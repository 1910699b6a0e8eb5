#pragma once

#include "app/PlatformSide.h"

namespace runner {

// The runner's stand-in for the Java side around the game: each outgoing message goes into
// the trace as a "message" event with its text. Installed while it lives.
class DesktopPlatformSide : public PlatformSide {
 public:
  DesktopPlatformSide();
  ~DesktopPlatformSide() override;
  DesktopPlatformSide(const DesktopPlatformSide&) = delete;
  DesktopPlatformSide& operator=(const DesktopPlatformSide&) = delete;

  void receiveMessage(const std::string& message) override;
};

}  // namespace runner
