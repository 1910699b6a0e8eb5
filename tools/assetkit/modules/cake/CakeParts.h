#pragma once

#include "draw/Canvas.h"

// The pictures that the fruit step and every later scene stack on the cake body, each cut
// at the point where the scenes place it (the table in docs/assets.md).
namespace cake {

// The two bare tiers ("cake-look.png").
Canvas body();
// Strawberries along the front of a tier's foot, for the stand's plate and the lower rim.
Canvas strawberryRow();
// Banana rounds lying on the ledge at both sides of the upper tier.
Canvas bananas();
// Pineapple wedges standing on the ledge between the front strawberries.
Canvas pineapple();
// Cream beads round the lower and the upper top rim.
Canvas lowerRing();
Canvas upperRing();
// Two strawberries on the top, either side of the candle.
Canvas topStrawberries();
Canvas flame();
// Stand n, candle n (0 the plain one) and cream n of a tier: its top face (`front` false,
// laid first) or its wall.
Canvas stand(int n);
Canvas candle(int n);
Canvas cream(bool upperTier, int n, bool front);

// The bare tiers with the fruit step's toppings, as that step stacks them.
Canvas toppedBody();
// The cake dressed in the given choices, every part stacked as the later scenes stack it.
struct Dress {
  int stand = 1, lowerCream = 1, upperCream = 1, candle = 0;
};
Canvas dressedBody(const Dress& dress);

}  // namespace cake
