/*
 * Holds the one process-wide pointer to the platform receiver and forwards outgoing messages to
 * it, or logs a warning while none is set.
 */
#include "promo/PlatformSide.h"

#include "engine/base/Log.h"

namespace {
PlatformSide* installedSide = nullptr;
}  // namespace

void setPlatformSide(PlatformSide* side) {
  installedSide = side;
}

PlatformSide* platformSide() {
  return installedSide;
}

void sendToPlatform(const std::string& message) {
  if (installedSide) {
    installedSide->receiveMessage(message);
  } else {
    engine::logMessage(engine::LogPriority::Warn, "platform", "no platform side for %s",
                       message.c_str());
  }
}
