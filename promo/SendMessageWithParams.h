#pragma once

#include <string>

#include "engine/base/Ref.h"

// Sends one named message to the platform side, with the parameters (a dictionary, array or
// string object; may be null) as JSON. An empty name sends nothing. Inside a Java VM it goes
// to the Java helper class; otherwise to the installed PlatformSide.
extern "C" void SendMessageWithParams(const std::string& name, engine::Ref* params);

// The envelope as sent, for the one code path that writes it; empty for an empty name.
std::string composePlatformMessage(const std::string& name, engine::Ref* params);
