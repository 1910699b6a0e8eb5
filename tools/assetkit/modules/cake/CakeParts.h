#pragma once

#include "draw/Canvas.h"

// The pictures that the fruit step and every later scene stack on the cake body, each cut
// at the point where the scenes place it (the table in docs/assets.md).
namespace cake {

// The two bare tiers ("cake-look.png").
Canvas body();
// Strawberry halves along the front of a tier's foot, for the stand's plate and the lower rim.
Canvas strawberryRow();
// Banana rounds lying on the ledge at both sides of the upper tier.
Canvas bananas();
// Pineapple wedges standing on the ledge between the front strawberries.
Canvas pineapple();
// The bare tiers with the fruit step's toppings, as that step stacks them.
Canvas toppedBody();

}  // namespace cake
