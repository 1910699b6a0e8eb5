#pragma once

#include <string>

// Where the game's outgoing platform messages end up: the Java side's receiver on Android,
// the runner's simulated platform on the desktop, a recorder in tests. One is installed for
// the whole process.
class PlatformSide {
 public:
  virtual ~PlatformSide() = default;
  // One message as the bridge wrote it (a JSON text).
  virtual void receiveMessage(const std::string& message) = 0;
};

// Not owned; without one a message is logged and goes nowhere.
void setPlatformSide(PlatformSide* side);
PlatformSide* platformSide();
// Hands the message to the installed side.
void sendToPlatform(const std::string& message);
