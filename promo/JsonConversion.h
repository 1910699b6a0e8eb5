#pragma once

#include <jansson.h>

#include "engine/base/Ref.h"

// The bridge's conversions between JSON and the engine's generic containers, on their own so
// that the sending and the receiving half of the bridge both use them without each other.

// A new JSON value (the caller owns it) or null for anything but dictionaries, arrays and
// string objects; members that convert to null are left out.
json_t* jsonFromObject(engine::Ref* object);
// A new autoreleased container or string object; every scalar becomes text.
engine::Ref* objectFromJson(json_t* value);
