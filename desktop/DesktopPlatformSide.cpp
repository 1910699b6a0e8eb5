#include "desktop/DesktopPlatformSide.h"

#include "engine/services/ServiceTrace.h"

namespace runner {

DesktopPlatformSide::DesktopPlatformSide() {
  setPlatformSide(this);
}

DesktopPlatformSide::~DesktopPlatformSide() {
  setPlatformSide(nullptr);
}

void DesktopPlatformSide::receiveMessage(const std::string& message) {
  engine::traceEvent("message", {{"text", message}});
}

}  // namespace runner
